// The OTN Payload Label page's receive grid and the PSI and FTFL boxes on
// engine objects of the benchmark's own: one refresh of the grid after the
// label changed (alternately to a listed and an unlisted code, so the
// Decode list adds and drops its "Unknown" item), with the votes the PLM
// switch's choice widget asks counted per refresh (its trials); and the
// building of each box: window, controls and first values, then its removal.
// Time per step (us).
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

class CCountingRule : public CRule {
public:
    explicit CCountingRule(CParameter* p) : CRule("counted"), m_p(p) { p->Register(this); }
    ~CCountingRule() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override
    {
        ++votes;
        return true;
    }
    long votes = 0;

private:
    CParameter* m_p;
};

// The receive side's objects planted into port 0 while the benchmark runs.
struct SRxObjects {
    CParamManager manager{nullptr, nullptr};
    CBoolParameter line{&manager, nullptr, nullptr, true};
    CUint8Parameter label{&manager, nullptr, nullptr, 0xFE, 255, 0};
    CBoolParameter plm{&manager, nullptr, nullptr, false};
    CBoolParameter* savedLine = ppParamRxOtnLine[0];
    CUint8Parameter* savedLabel = ppParamRxOpuLabel[0];
    CBoolParameter* savedPlm = ppParamRxOpuPlm[0];
    SRxObjects()
    {
        ppParamRxOtnLine[0] = &line;
        ppParamRxOpuLabel[0] = &label;
        ppParamRxOpuPlm[0] = &plm;
    }
    ~SRxObjects()
    {
        ppParamRxOtnLine[0] = savedLine;
        ppParamRxOpuLabel[0] = savedLabel;
        ppParamRxOpuPlm[0] = savedPlm;
    }
};

void BM_OtnLabelGridRefreshAfterAChange(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        SRxObjects rx;
        CCountingRule trials(&rx.plm);
        COpuLabelGrid grid(0, true);
        if (!grid.createWindow(0, 0, 640, 300, 3001, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no grid window");
            return;
        }
        drain();
        const long before = trials.votes;
        bool listed = false;
        for (auto _ : state) {
            state.PauseTiming();
            listed = !listed;
            rx.label.Write(listed ? 0x05 : 0x07, 0);
            rx.label.Commit(0);
            state.ResumeTiming();
            grid.updateData();
        }
        state.counters["trials"] = static_cast<double>(trials.votes - before) / static_cast<double>(state.iterations());
        grid.destroyWindow(0);
    });
}
BENCHMARK(BM_OtnLabelGridRefreshAfterAChange)->Unit(benchmark::kMicrosecond);

enum EBox { kPsiResult, kPsiParam, kFtflResult, kFtflParam };

void BM_OtnByteBoxBuild(benchmark::State& state)
{
    withFrame(state, [&](CBenchFrame& frame) {
        CParamManager manager(nullptr, nullptr);
        CUint8ArrayResult oh(nullptr, nullptr, 64, false);
        oh.Write(62, 0xFE, 0);
        oh.Validate(0);
        CUint8Parameter label(&manager, nullptr, nullptr, 0xFE, 255, 0);
        CUint8Result forward(nullptr, nullptr, false), backward(nullptr, nullptr, false);
        forward.Validate(0);
        backward.Validate(0);
        CUint8Parameter txForward(&manager, nullptr, nullptr, 0, 255, 0),
            txBackward(&manager, nullptr, nullptr, 0, 255, 0);
        const std::function<CMainPage*()> make[] = {
            [&] { return new COtnPsiResultBox("OPU PSI", &oh, 62); },
            [&] { return new COtnPsiParamBox("OPU PSI", &label); },
            [&] { return new COtnFtflResultBox("ODU FTFL", &forward, &backward); },
            [&] { return new COtnFtflParamBox("ODU FTFL", &txForward, &txBackward); },
        };
        const auto& maker = make[state.range(0)];
        for (auto _ : state) {
            std::unique_ptr<CMainPage> box(maker());
            if (!box->createWindow(0, 0, 640, 300, 44011, &frame, WS_VISIBLE, 0)) {
                state.SkipWithError("no box window");
                return;
            }
            box->destroyWindow(0);
        }
    });
}
BENCHMARK(BM_OtnByteBoxBuild)
    ->Arg(kPsiResult)
    ->Arg(kPsiParam)
    ->Arg(kFtflResult)
    ->Arg(kFtflParam)
    ->ArgName("box")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

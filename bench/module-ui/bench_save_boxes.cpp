// The save-result boxes: the user-interface thread's largest gap between
// its 1 ms wake-ups while a pulse box's worker writes the report with its
// two images (ms, at most 50 wanted), and the write of the BERT report of an
// STM-1 port on the whole engine (ms, fsyncs a save: one per file; the BERT
// box's 200 ms wait before it is left out).
#include "bench/blocks/BlockBench.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/report-graphics/KestaHtmlGui.h"
#include "module-ui/report/tests/support/SlotObjects.h"
#include "module-ui/save/SaveMsgBoxes.h"
#include "store/StoreIo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A module folder of the benchmark's own, removed after it.
class CBenchModuleFolder {
public:
    // mkdtemp writes the real name over the X characters, so the pattern is a local array and not
    // a literal. If it fails, m_path stays empty and ok() tells the caller, who must ask before
    // saving. The former directory is copied into a string before the new one is set.
    CBenchModuleFolder()
    {
        char pattern[] = "/tmp/bench_save_boxes_XXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
        m_saved = GetRemoteModuleDirectory();
        SetRemoteModuleDirectory(m_path.c_str());
    }
    // The former directory is put back before the folder is removed. The error_code form of
    // remove_all keeps a failed removal from throwing out of a destructor.
    ~CBenchModuleFolder()
    {
        SetRemoteModuleDirectory(m_saved.c_str());
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    bool ok() const { return !m_path.empty(); }

private:
    std::string m_path, m_saved;
};

void BM_PulseSaveTimerGap(benchmark::State& state)
{
    CBenchModuleFolder folder;
    reporttest::CSlotObjects o;
    o.choice(ppParamRxPdhHiRate, 0);
    o.flag(ppParamRx2mLine, true);
    std::vector<float> pulse;
    // A bell curve of 360 samples with its peak of 1 at sample 180. It falls to e^-1, about 0.37,
    // at samples 120 and 240, and to nearly 0 at the ends.
    for (int i = 0; i < 360; ++i)
        pulse.push_back(float(std::exp(-std::pow((i - 180) / 60.0, 2))));
    o.values(ppResult2MPosPulse, pulse);
    o.values(ppResult2MNegPulse, pulse);
    for (auto* r :
         {&ppResult2MPosPulseWidth, &ppResult2MPosPulseOver, &ppResult2MPosPulseRise, &ppResult2MPosPulseUnder,
          &ppResult2MPosPulseFall, &ppResult2MNegPulseWidth, &ppResult2MNegPulseOver, &ppResult2MNegPulseRise,
          &ppResult2MNegPulseUnder, &ppResult2MNegPulseFall})
        o.result(*r, 0.5f);
    o.state(ppResult2MPulsePass, 0);
    if (!folder.ok()) {
        state.SkipWithError("no folder");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Kept across the iterations, so the counter is the worst gap of the whole run and not an
    // average.
    double largest = 0;
    char text[] = "Saving file as bench";
    char name[] = "bench";
    for (auto _ : state) {
        CSavePulseMsgBox box(0, text, BrennSaveArea(EBrennSaveKind::Pulse), name);
        box.startWorker();
        auto last = Clock::now();
        // This thread plays the user interface: it asks for 1 ms of sleep and measures how long it
        // was really away. The result is therefore at least about 1 ms, and the excess is delay.
        while (box.isWorkerRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = Clock::now();
            largest = std::max(largest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
        // The worker is waited for before its outcome is read and before the box goes out of
        // scope. Here 1 means saved, whereas SaveFile below returns 0 for success.
        box.WaitForStop();
        if (box.outcome() != 1)
            state.SkipWithError("not saved");
    }
    kestahtml_TerminateGUI();
    state.counters["gap_ms_max"] = largest;
}
// Real time is needed because the work is done in the worker while this thread mostly sleeps,
// using little processor time.
BENCHMARK(BM_PulseSaveTimerGap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BertSaveStm1(benchmark::State& state)
{
    CBenchModuleFolder folder;
    // Declared after the folder, so the engine is gone before the folder is removed.
    blockbench::CBlockBench engine("save", AllBlocks(), 1);
    std::istringstream stm1("OrsaConfig Start2\nEnumParam RX:LINE V C 1\nEnumParam RX:PORT:TYPE V C 1\n"
                            "EnumParam TX:LINE V C 1\nEnumParam TX:PORT:TYPE V C 1\nOrsaConfig End\n");
    // Built() is tested first, so the port's manager is used only with an engine in place. A
    // refused setup is recorded with Fail before Ready decides whether to go on.
    if (engine.Built() && !ppParameterManager[0]->Load(stm1, 0, true))
        engine.Fail("the engine refused the STM-1 setup");
    if (!engine.Ready(state))
        return;
    if (!folder.ok()) {
        state.SkipWithError("no folder");
        return;
    }
    char text[] = "Saving file as bench";
    char name[] = "bench";
    CSaveMsgBox box(0, text, BrennSaveArea(EBrennSaveKind::Result), name);
    // The counter runs on from earlier work, so the difference from this start value is what the
    // saves caused.
    const int syncs = qostore_io_fsyncs();
    for (auto _ : state)
        if (box.SaveFile() != 0)
            state.SkipWithError("not saved");
    // The lower bound of 1 avoids a division by zero if no iteration was completed.
    state.counters["fsyncs_per_save"] = static_cast<double>(qostore_io_fsyncs() - syncs) /
                                        static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_BertSaveStm1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The edition's mode change from the home page's tap until its worker has
// posted the family page's request and the frame has taken it (ms; the
// worker's two settling waits of 100 ms are part of it), and one message
// step of the user-interface thread while a worker holds the port's
// transaction (us): the window kit never waits for the engine's lock. One
// tick of each automatic configuration box in its pattern search, and of
// the SONET box at each kind of search step, with its one write
// transaction, and no other writer holding the lock (us). One poll of a DS1
// loop progress box with nothing changed (us, no paint) and a re-creation
// of the DS1 loop page's 32 controls (us).
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs1Loop.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaSetupThreads.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

void waitFor(CWexaWorker* worker)
{
    do
        drain();
    while (worker->IsRunning());
    drain();
}

void BM_ModeChangeToFamilyPage(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennWexaHomePage page("home page", 0);
        if (!page.createWindow(0, 0, 800, 460, 31005, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        for (auto _ : state) {
            page.onCommand(41151, 0, nullptr);
            waitFor(CDs1WexaSetupThread::of(0));
            state.PauseTiming();
            page.onCommand(41157, 0, nullptr);
            waitFor(CNormalWexaSetupThread::of(0));
            state.ResumeTiming();
        }
        page.destroyWindow(0);
    });
}
BENCHMARK(BM_ModeChangeToFamilyPage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MessageStepWhileAWorkerHoldsTheLock(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CBrennWexaHomePage page("home page", 0);
        if (!page.createWindow(0, 0, 800, 460, 31005, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        std::mutex mutex;
        std::condition_variable cv;
        bool held = false, done = false;
        std::thread worker([&] {
            CWriteTransaction transaction(ppParameterManager[0], 0);
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            cv.notify_all();
            cv.wait(lock, [&] { return done; });
            transaction.Recover();
        });
        {
            std::unique_lock<std::mutex> lock(mutex);
            cv.wait(lock, [&] { return held; });
        }
        for (auto _ : state) {
            CWnd::postWndMessage(&page, MSG_COMMAND, UICODE_REFRESH_WORD, 0);
            drain();
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            cv.notify_all();
        }
        worker.join();
        page.destroyWindow(0);
    });
}
BENCHMARK(BM_MessageStepWhileAWorkerHoldsTheLock)->Unit(benchmark::kMicrosecond);

void setResult(const char* key, bool on)
{
    if (auto* r = dynamic_cast<CBoolResult*>(ppResultManager[0]->FindResult(key))) {
        r->Write(on, 0);
        r->WriteSuppressed(false, 0);
    }
}

// The box is brought to its pattern search by clean results; then every
// tick finds the pattern out of sync and writes the next one (34 patterns
// over both passes in configure mode).
template <class Box>
void BM_AutoConfigTick(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame&) {
        const bool ds3 = std::is_same<Box, CWexaDs3AutoConfigBox>::value;
        const int pattern = ds3 ? static_cast<int>(CWexaDs3AutoConfigBox::DS3_PATTERN)
                                : static_cast<int>(CWexaDs1AutoConfigBox::DS1_PATTERN);
        {
            // The family's rates on both sides.
            CWriteTransaction transaction(ppParameterManager[0], 0);
            for (const char* key : {"RX:RATE:HI", "TX:RATE:HI"})
                static_cast<CEnumParameter*>(ppParameterManager[0]->Find(key))->Write(ds3 ? 4 : 3, 0);
            for (const char* key : {"RX:RATE:LO", "TX:RATE:LO"})
                static_cast<CEnumParameter*>(ppParameterManager[0]->Find(key))->Write(ds3 ? 6 : 5, 0);
            transaction.Commit();
        }
        for (const char* key : {"LOS:CUR", "CODE:CUR", "1M5:EX0:CUR", "1M5:LOF:CUR", "1M5:AIS:CUR", "45M:STS1:CUR",
                                "45M:LOF:CUR", "45M:OOF:CUR", "45M:AIS:CUR", "45M:CPAR:CUR", "LSS:CUR", "BIT:CUR"})
            setResult(key, false);
        setResult("LSS:CUR", true);
        auto* box = new Box(0, false, nullptr);
        if (!box->show(CWexaAutoConfigFrame::POPUP_ID, 0x3020, 0, 0)) {
            delete box;
            state.SkipWithError("no box");
            return;
        }
        drain();
        // Bring it to the pattern search with LSS on only there.
        for (int i = 0; i < 6 && box->getState() != pattern; ++i) {
            setResult("LSS:CUR", false);
            box->onTimer(CWexaAutoConfigFrame::TIMER_ID);
        }
        setResult("LSS:CUR", true);
        if (box->getState() != pattern) {
            state.SkipWithError("no pattern search");
        } else {
            for (auto _ : state)
                box->onTimer(CWexaAutoConfigFrame::TIMER_ID);
        }
        delete box;
        drain();
    });
}
BENCHMARK_TEMPLATE(BM_AutoConfigTick, CWexaDs1AutoConfigBox)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK_TEMPLATE(BM_AutoConfigTick, CWexaDs3AutoConfigBox)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The SONET box held at one search step: before each tick the receiver
// setting that step changes is put back (untimed), so every tick writes.
class CHeldSonetBox : public CWexaSonetAutoConfigBox {
public:
    CHeldSonetBox() : CWexaSonetAutoConfigBox(0, false, nullptr) {}
    void hold(int state) { m_nState = state; }
};

struct SSonetStep {
    int state;
    const char* result;  // on; the other watched results off
    const char* key;     // the setting the step writes, put back to `value`
    int value;
};
const SSonetStep kSonetSteps[] = {
    {CWexaSonetAutoConfigBox::SONET_RATE, "SDH:LOF:CUR", "RX:SDH:RATE", 3},             // STS-1 to STS-3
    {CWexaSonetAutoConfigBox::SONET_MAPPING, "SDH:HPPLM:CUR", "RX:SDH:VC:TYPE", 0},     // VT1.5 to STS1
    {CWexaSonetAutoConfigBox::SONET_PAYLOAD, "SDH:HPPLM:CUR", "RX:SDH:BULK", 1},        // bulk to DS3
    {CWexaSonetAutoConfigBox::SONET_DS1_FRAMING, "1M5:LOF:CUR", "RX:PDH:1M5:FRAM", 2},  // ESF to SF
    {CWexaSonetAutoConfigBox::SONET_PATTERN, "LSS:CUR", "RX:PRBS:INVERT", 0},           // the next pattern
};

// One transaction writing the settings.
void writeSettings(std::initializer_list<std::pair<const char*, int>> settings)
{
    CWriteTransaction transaction(ppParameterManager[0], 0);
    for (const auto& kv : settings) {
        CParameter* p = ppParameterManager[0]->Find(kv.first);
        if (auto* e = dynamic_cast<CEnumParameter*>(p))
            e->Write(kv.second, 0);
        else if (auto* b = dynamic_cast<CBoolParameter*>(p))
            b->Write(kv.second != 0, 0);
    }
    transaction.Commit();
}

void BM_SonetAutoConfigTick(benchmark::State& state)
{
    const SSonetStep& step = kSonetSteps[state.range(0)];
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame&) {
        // The family's mode: both sides SONET.
        writeSettings({{"SONET", 1}, {"RX:LINE", 1}, {"TX:LINE", 1}});
        for (const char* key :
             {"LOS:CUR", "SDH:STS1:45M:CUR", "SDH:LOF:CUR", "SDH:HPUNEQ:CUR", "SDH:HPPLM:CUR", "SDH:TULOM:CUR",
              "SDH:TULOP:CUR", "SDH:LPBIP:CUR", "SDH:LPUNEQ:CUR", "1M5:LOF:CUR", "LSS:CUR", "BIT:CUR"})
            setResult(key, false);
        setResult(step.result, true);
        auto* box = new CHeldSonetBox;
        if (!box->show(CWexaAutoConfigFrame::POPUP_ID, 0x3020, 0, 0)) {
            delete box;
            state.SkipWithError("no box");
            return;
        }
        drain();
        if (step.state == CWexaSonetAutoConfigBox::SONET_PAYLOAD)
            writeSettings({{"RX:SDH:VC:TYPE", 3}});
        if (step.state == CWexaSonetAutoConfigBox::SONET_DS1_FRAMING)
            writeSettings({{"RX:SDH:BULK", 0}, {"RX:RATE:HI", 3}, {"RX:RATE:LO", 5}});
        for (auto _ : state) {
            state.PauseTiming();
            writeSettings({{step.key, step.value}});
            box->hold(step.state);
            state.ResumeTiming();
            box->onTimer(CWexaAutoConfigFrame::TIMER_ID);
        }
        if (box->getState() != step.state)
            state.SkipWithError("the step did not hold");
        delete box;
        drain();
    });
}
BENCHMARK(BM_SonetAutoConfigTick)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_Ds1LoopBoxPollUnchanged(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame&) {
        // A running arm: the poll renews itself and paints nothing new.
        ppResultDs1LoopState[0]->Write(2, 0);
        ppResultDs1LoopState[0]->Validate(0);
        auto* box = new CWexaDs1LoopHdslLongArmDetailsBox(0, true);
        if (!box->show(43008, 0x3020, 0, 0)) {
            delete box;
            state.SkipWithError("no box");
            return;
        }
        drain();
        box->onTimer(CWexaDs1LoopDetailsBox::TIMER_ID);
        drain();
        for (auto _ : state)
            box->onTimer(CWexaDs1LoopDetailsBox::TIMER_ID);
        if (box->getLastState() != 2)
            state.SkipWithError("the state did not hold");
        delete box;
        drain();
    });
}
BENCHMARK(BM_Ds1LoopBoxPollUnchanged)->Unit(benchmark::kMicrosecond);

void BM_Ds1LoopPageRecreation(benchmark::State& state)
{
    blockbench::CBlockBench engine("wexa", AllBlocks(), 1);
    if (!engine.Ready(state))
        return;
    withFrame(state, [&](CBenchFrame& frame) {
        CWexaDs1Loop page("DS1 Loop", 0);
        if (!page.createWindow(0, 0, 800, 460, 41421, &frame, WS_VISIBLE, 0)) {
            state.SkipWithError("no page window");
            return;
        }
        drain();
        for (auto _ : state) {
            page.recreateChild(0);
            drain();
        }
        page.destroyWindow(0);
    });
}
BENCHMARK(BM_Ds1LoopPageRecreation)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

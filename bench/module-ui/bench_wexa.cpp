// The edition's mode change from the home page's tap until its worker has
// posted the family page's request and the frame has taken it (ms; the
// worker's two settling waits of 100 ms are part of it), and one message
// step of the user-interface thread while a worker holds the port's
// transaction (us): the window kit never waits for the engine's lock.
#include "bench/blocks/BlockBench.h"
#include "bench/module-ui/BenchFrame.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaSetupThreads.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

}  // namespace

// One step of the frame's main loop with an empty queue: the message peek,
// the real-time check, the IPC step (here without a wait) and the second's
// check. The counter shows the heap allocations a step makes.
#include "MallocCount.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/KitExt.h"
#include "platform-ui/shell/UIScheme.h"

#include <benchmark/benchmark.h>

namespace {

// A frame whose IPC step returns at once, so the step itself is measured.
class CBenchFrame : public CMainFrame {
public:
    CBenchFrame() : CMainFrame("bench frame") {}
    int init(const char*) override
    {
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        return 0;
    }
};

void BM_ExecStepEmptyQueue(benchmark::State& state)
{
    quorspec_mg_withgui = 0;
    if (InitGUI(0, nullptr) != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    {
        CBenchFrame frame;
        frame.init(nullptr);
        if (!frame.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
            state.SkipWithError("no frame window");
        } else {
            int quit = 0;
            for (int i = 0; i < 100; ++i)  // the start's messages and paints
                frame.execStep(&quit);
            long before = benchMallocCount();
            long steps = 0;
            for (auto _ : state) {
                frame.execStep(&quit);
                ++steps;
            }
            state.counters["allocs_per_step"] =
                steps ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(steps) : 0.0;
            frame.destroyWindow(0);
        }
    }
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    TerminateGUI(0);
}
BENCHMARK(BM_ExecStepEmptyQueue);

}  // namespace

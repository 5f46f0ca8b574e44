/*
 * Runs a benchmark body between the start and the stop of the kit, emptying the message queue
 * before the body so that the window's first messages stay out of its timing.
 */
#include "bench/module-ui/BenchFrame.h"

#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"

int CBenchFrame::init(const char*)
{
    kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
    return 0;
}

void drain()
{
    MSG msg;
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
        DispatchMessage(&msg);
}

void withFrame(benchmark::State& state, const std::function<void(CBenchFrame&)>& body)
{
    quorspec_mg_withgui = 0;
    if (InitGUI(0, nullptr) != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    {
        // The inner scope destroys the frame object before the window procedure is cleared and
        // TerminateGUI() runs.
        CBenchFrame frame;
        frame.init(nullptr);
        if (!frame.createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
            state.SkipWithError("no frame window");
        } else {
            drain();
            body(frame);
        }
        drain();
        frame.destroyWindow(0);
    }
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    TerminateGUI(0);
}

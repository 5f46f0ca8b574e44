// A message to a bound window: the kit's send, the hook procedure and
// CWnd::winProc onto a handler, or on to the window's own kit procedure.
#include "gui/framework/CDC.h"
#include "gui/framework/CMainWindow.h"
#include "gui/kit-ext/KitExt.h"
#include "gui/scheme/UIScheme.h"

#include <benchmark/benchmark.h>

namespace {

class CBenchWindow : public CMainWindow {
public:
    CBenchWindow() : CMainWindow("bench") {}
    int onTimer(int id) override { return id; }
    int onPaint(CDC* dc) override { return dc->getClientDC() ? 0 : 1; }
};

// The kit on its dummy engines with the framework's procedure installed.
class CSession {
public:
    CSession()
    {
        quorspec_mg_withgui = 0;
        m_ok = InitGUI(0, nullptr) == 0;
        kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
        quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
        m_ok = m_ok && m_window.createWindow(0, 0, 200, 100, 1, nullptr, WS_VISIBLE, 0) == 1;
        MSG msg;
        while (m_ok && PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
            DispatchMessage(&msg);
    }
    ~CSession()
    {
        m_window.destroyWindow(0);
        quorspec_cpluspluswnd_proc_ptr = nullptr;
        TerminateGUI(0);
    }
    bool ok() const { return m_ok; }
    HWND hwnd() const { return m_window.getHwnd(); }

private:
    bool m_ok = false;
    CBenchWindow m_window;
};

void run(benchmark::State& state, int message, WPARAM wParam)
{
    CSession s;
    if (!s.ok()) {
        state.SkipWithError("the kit did not start");
        return;
    }
    HWND h = s.hwnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(h, message, wParam, 0));
}

// Mapped onto a handler of the object.
void BM_MappedMessage(benchmark::State& state)
{
    run(state, MSG_TIMER, 7);
}
BENCHMARK(BM_MappedMessage);

// Offered to canHandleMiscMsg, then handed to the kit's default procedure.
void BM_UnmappedMessage(benchmark::State& state)
{
    run(state, MSG_USER + 100, 0);
}
BENCHMARK(BM_UnmappedMessage);

// The paint context on the stack: BeginPaint and EndPaint around onPaint.
void BM_PaintMessage(benchmark::State& state)
{
    run(state, MSG_PAINT, 0);
}
BENCHMARK(BM_PaintMessage);

}  // namespace

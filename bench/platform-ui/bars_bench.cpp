// The bars' refresh per report routed by the frame (the top bar and a bottom
// bar with the date and time icons): a report whose clock did not change
// repaints nothing, one whose seconds moved repaints the time icon alone.
// And the frame's input filter per mouse message, with and without a popup.
// The counters show the icons listed per report and the heap calls.
#include "bench/gui/BenchFrame.h"
#include "bench/gui/MallocCount.h"
#include "client/KestaClient.h"
#include "platform-ui/shell/bars/KestaBottomBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

namespace {

// A bottom bar that counts the icons it lists.
class CCountingBottomBar : public CKestaBottomBar {
public:
    CCountingBottomBar() : CKestaBottomBar("bottom") {}
    int isNeedUpBottomIcons(int type, int port, int* ids) override
    {
        const int ret = CKestaBottomBar::isNeedUpBottomIcons(type, port, ids);
        for (int i = 0; i < kIds && ids[i] != 0; ++i)
            ++listed;
        return ret;
    }
    long listed = 0;
};

class CBarsBenchFrame : public CKestaMainFrame {
public:
    CBarsBenchFrame() : CKestaMainFrame("bench frame") {}
    int init(const char*) override
    {
        onInitUIScheme();
        if (!g_pKestaClient)
            g_pKestaClient = new CKestaClient();
        return 0;
    }
    int isWithModule() override { return 0; }
    int onReceiveIPC(int) override { return 0; }
};

void setClock(int seconds)
{
    stKesta_global_status* s = g_pKestaClient->getGlobalStatus();
    const int32_t c[6] = {seconds % 60, 59, 23, 31, 0, 124};
    for (int i = 0; i < 6; ++i)
        s->clock[i] = c[i];
}

void refresh(benchmark::State& state, bool ticking)
{
    guibench::withFrame<CBarsBenchFrame>(state, [&](CBarsBenchFrame& frame) {
        auto* bottom = new CCountingBottomBar;
        if (!bottom->createWindow(0, 400, 800, 60, CMainFrame::IDC_UILIB_BOTTOMBAR, &frame, WS_VISIBLE, 0)) {
            delete bottom;
            state.SkipWithError("no bottom bar");
            return;
        }
        int quit = 0;
        setClock(0);
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        bottom->listed = 0;
        const long before = benchMallocCount();
        long reports = 0;
        for (auto _ : state) {
            if (ticking)
                setClock(static_cast<int>(reports + 1));
            frame.onTestReport(20005, 0, nullptr, 0);
            frame.execStep(&quit);
            ++reports;
        }
        state.counters["icons_per_report"] =
            reports ? static_cast<double>(bottom->listed) / static_cast<double>(reports) : 0.0;
        state.counters["allocs_per_report"] =
            reports ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(reports) : 0.0;
    });
}

void BM_BarRefreshClockSame(benchmark::State& state)
{
    refresh(state, false);
}
BENCHMARK(BM_BarRefreshClockSame);

void BM_BarRefreshClockTicks(benchmark::State& state)
{
    refresh(state, true);
}
BENCHMARK(BM_BarRefreshClockTicks);

void filter(benchmark::State& state, bool popup)
{
    guibench::withFrame<CBarsBenchFrame>(state, [&](CBarsBenchFrame& frame) {
        if (popup && frame.popInfoDialog(30991, "popup", "text", 0, 0, &frame, 0, 0) != 0) {
            state.SkipWithError("no popup");
            return;
        }
        int quit = 0;
        for (int i = 0; i < 20; ++i)
            frame.execStep(&quit);
        const HWND to = frame.getHwnd();
        const long before = benchMallocCount();
        long messages = 0, dropped = 0;
        for (auto _ : state) {
            dropped += uiplus_hook_kestainput(to, MSG_LBUTTONDOWN, 0, 0);
            ++messages;
        }
        state.counters["dropped"] = messages ? static_cast<double>(dropped) / static_cast<double>(messages) : 0.0;
        state.counters["allocs_per_message"] =
            messages ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(messages) : 0.0;
    });
}

void BM_InputFilterNoDialog(benchmark::State& state)
{
    filter(state, false);
}
BENCHMARK(BM_InputFilterNoDialog);

void BM_InputFilterUnderPopup(benchmark::State& state)
{
    filter(state, true);
}
BENCHMARK(BM_InputFilterUnderPopup);

}  // namespace

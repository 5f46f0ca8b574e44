// The frame's hooks on the message path: the screen-change mark after every
// message of a bound window (a paint message, and any other one), and a
// message written into the out-of-application pipe while nobody reads it
// (once the pipe is full every write fails at once). The counters show the
// heap calls per call.
#include "BenchFrame.h"
#include "MallocCount.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/RemoteViewMarks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// A frame that adds up the areas it is told were repainted.
class CBenchFrame : public guibench::CBenchFrame, public CRemoteViewMarks {
public:
    void vncRectMark(int left, int top, int right, int bottom) override { area += (right - left) * (bottom - top); }
    void vncRectFlush() override {}
    long area = 0;
};

void perCall(benchmark::State& state, long before, long calls)
{
    state.counters["allocs_per_call"] =
        calls ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(calls) : 0.0;
}

void BM_ScreenChangeHook(benchmark::State& state)
{
    const int message = static_cast<int>(state.range(0));
    guibench::withFrame<CBenchFrame>(state, [&](CBenchFrame& frame) {
        g_pRemoteViewMarks = &frame;
        CLIPRGN region{{10, 10, 200, 100}, 0, nullptr};
        const LPARAM lParam = message == MSG_PAINT ? reinterpret_cast<LPARAM>(&region) : 0;
        const HWND h = frame.getHwnd();
        long calls = 0;
        const long before = benchMallocCount();
        for (auto _ : state) {
            CMainFrame::vnc_hook_winmsg(h, message, 0, lParam);
            ++calls;
        }
        perCall(state, before, calls);
        benchmark::DoNotOptimize(frame.area);
        g_pRemoteViewMarks = nullptr;
    });
}
BENCHMARK(BM_ScreenChangeHook)->Arg(MSG_PAINT)->Arg(MSG_NCPAINT)->Arg(MSG_MOUSEMOVE);

void BM_OutAppPipeWriteUnread(benchmark::State& state)
{
    char top[] = "/tmp/bench-outapp-XXXXXX";
    if (!mkdtemp(top)) {
        state.SkipWithError("no folder");
        return;
    }
    const char* savedTop = CDialog::s_szInfoTop;
    CDialog::s_szInfoTop = top;
    guibench::withFrame<CBenchFrame>(state, [&](CBenchFrame& frame) {
        if (frame.switchOutAppRegion(1, 0, 0, -1, -1) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        long calls = 0, refused = 0;
        const long before = benchMallocCount();
        for (auto _ : state) {
            refused += frame.redirectMsg2OutApp(MSG_MOUSEMOVE, 0, MAKELONG(calls & 0x3FF, 7)) != 0 ? 1 : 0;
            ++calls;
        }
        perCall(state, before, calls);
        state.counters["refused"] = static_cast<double>(refused);
        frame.switchOutAppRegion(0, 0, 0, 0, 0);
    });
    CDialog::s_szInfoTop = savedTop;
    const std::string dir = std::string(top) + "/var/lib/qomg/app0";
    unlink((dir + "/pipe-inev-s1").c_str());
    unlink((dir + "/dlg-info").c_str());
    for (const std::string& d : {dir, std::string(top) + "/var/lib/qomg", std::string(top) + "/var/lib",
                                 std::string(top) + "/var", std::string(top)})
        rmdir(d.c_str());
}
BENCHMARK(BM_OutAppPipeWriteUnread);

}  // namespace

// Combo box items and drop-list pages: filling a box appends into an array
// that doubles (linear in the items), and a page change of the drop list
// touches only the rows whose text or place changed.
#include "gui/kit-ext/KitExt.h"
#include "kit/testing.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The kit on its dummy engines with a window holding a combo box.
class CComboSession {
public:
    CComboSession()
    {
        quorspec_mg_withgui = 0;
        m_ok = InitGUI(0, nullptr) == 0;
        MAINWINCREATE info{};
        info.dwStyle = WS_VISIBLE;
        info.spCaption = "combo";
        info.hHosting = HWND_DESKTOP;
        info.MainWindowProc = DefaultMainWinProc;
        info.rx = 800;
        info.by = 460;
        m_main = m_ok ? CreateMainWindow(&info) : HWND_INVALID;
        m_combo = m_main != HWND_INVALID
                      ? CreateWindowEx("vcombobox1", "box", WS_VISIBLE, 0, 5, 0, 0, 200, 30, m_main, 0)
                      : HWND_INVALID;
        m_ok = m_combo != HWND_INVALID;
    }
    ~CComboSession()
    {
        if (m_main != HWND_INVALID)
            DestroyMainWindow(m_main);
        TerminateGUI(0);
    }
    bool ok() const { return m_ok; }
    HWND main() const { return m_main; }
    HWND combo() const { return m_combo; }
    void fill(int n)
    {
        char text[32];
        for (int i = 0; i < n; ++i) {
            std::snprintf(text, sizeof text, "item %d", i);
            COMBOBOXITEM it{i, 6, 0, text};
            SendMessage(m_combo, VCBM_ADDITEM_BYINDEX, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&it));
        }
    }

private:
    bool m_ok = false;
    HWND m_main = HWND_INVALID, m_combo = HWND_INVALID;
};

void BM_ComboFill(benchmark::State& state)
{
    CComboSession s;
    if (!s.ok()) {
        state.SkipWithError("the kit did not start");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.fill(n);
        state.PauseTiming();
        SendMessage(s.combo(), VCBM_RESET, 0, 0);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ComboFill)->RangeMultiplier(4)->Range(16, 16384)->Complexity(benchmark::oN);

// A drop list as high as the screen over 640 items; each turn goes a page on
// (back from the last).
void BM_DropListPageChange(benchmark::State& state)
{
    CComboSession s;
    if (!s.ok()) {
        state.SkipWithError("the kit did not start");
        return;
    }
    s.fill(640);
    const VCOMBOLIST_ADDDATA rec{s.combo(), nullptr, PIXEL_lightwhite, PIXEL_blue, PIXEL_black, PIXEL_lightwhite};
    HWND list = CreateWindowEx("vcombolist", "box", WS_VISIBLE | VCLS_TITLE, 0, 101, 200, 0, 300, 460, s.main(),
                               reinterpret_cast<DWORD_PTR>(&rec));
    if (list == HWND_INVALID) {
        state.SkipWithError("no drop list");
        return;
    }
    kit_test_pump();
    // What one page change repaints: the item rows and the spin box, not the
    // title row.
    kit_test_trace_start();
    SendMessage(list, VCLM_NEXTPAGE, 0, 0);
    kit_test_pump();
    int paints = 0;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        paints += e.message == MSG_PAINT ? 1 : 0;
    kit_test_trace_stop();
    int step = 1;
    for (auto _ : state) {
        if (SendMessage(list, step > 0 ? VCLM_NEXTPAGE : VCLM_PREVPAGE, 0, 0) != 0) {
            step = -step;
            SendMessage(list, step > 0 ? VCLM_NEXTPAGE : VCLM_PREVPAGE, 0, 0);
        }
        kit_test_pump();
    }
    state.counters["paints/page"] = paints;
    DestroyWindow(list);
}
BENCHMARK(BM_DropListPageChange);

}  // namespace

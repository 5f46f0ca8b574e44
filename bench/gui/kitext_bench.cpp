// The tab control's layout with 64 tabs (each list change lays out all tabs
// once) and the keyboard input line's layout of a 255-character text (at
// most three fonts by three line lengths per change).
#include "gui/kit-ext/KitExt.h"

#include <benchmark/benchmark.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kit on its dummy engines, a main window, and the own fonts largest first.
class CKitBench {
public:
    CKitBench()
    {
        // The build's kit configuration names the program's fonts.
        struct stat st;
        if (stat("MiniGUI.cfg", &st) != 0 && chdir(BENCH_KIT_CONFIG_DIR) != 0)
            return;
        quorspec_mg_withgui = 0;
        m_ok = InitGUI(0, nullptr) == 0;
        for (int i = 0; m_ok && i < kFonts; ++i) {
            const int h = kHeights[i];
            const std::string name = "qpf-quor-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8";
            quorspec_fonts[i] = CreateLogFontByName(name.c_str());
        }
        quorspec_fonts_number = m_ok ? kFonts : 0;
        MAINWINCREATE c{};
        c.dwStyle = WS_VISIBLE;
        c.spCaption = "bench";
        c.MainWindowProc = DefaultMainWinProc;
        c.rx = 800;
        c.by = 460;
        c.hHosting = HWND_DESKTOP;
        m_main = m_ok ? CreateMainWindow(&c) : HWND_INVALID;
        m_ok = m_ok && m_main != HWND_INVALID;
    }
    ~CKitBench()
    {
        if (m_main != HWND_INVALID)
            DestroyMainWindow(m_main);
        quorspec_fonts_number = 0;
        for (int i = 0; i < kFonts; ++i) {
            DestroyLogFont(quorspec_fonts[i]);
            quorspec_fonts[i] = nullptr;
        }
        TerminateGUI(0);
    }
    bool ok() const { return m_ok; }
    HWND main() const { return m_main; }

private:
    static constexpr int kFonts = 5;
    static constexpr int kHeights[kFonts] = {29, 24, 17, 15, 12};
    bool m_ok = false;
    HWND m_main = HWND_INVALID;
};

constexpr int kTabs = 64;

void addTab(HWND tabs, int i)
{
    std::string text = "Tab " + std::to_string(i);
    QUORITEM item{i, QUORITEM_MASK_TEXT, 0, &text[0], 0};
    SendMessage(tabs, VTCM_ADDITEM_BYINDEX, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

// Filling a control with 64 tabs: the arrays double, each addition lays out.
void BM_TabsFill64(benchmark::State& state)
{
    CKitBench kit;
    if (!kit.ok()) {
        state.SkipWithError("no kit");
        return;
    }
    const DWORD style = WS_VISIBLE | (state.range(0) ? VTCS_COMPACTTAB : 0u);
    for (auto _ : state) {
        HWND tabs = CreateWindowEx("vtabcontrol1", "", style, 0, 1, 0, 0, 800, 400, kit.main(), 0);
        for (int i = 0; i < kTabs; ++i)
            addTab(tabs, i);
        DestroyWindow(tabs);
    }
    state.SetItemsProcessed(state.iterations() * kTabs);
}
BENCHMARK(BM_TabsFill64)->Arg(0)->Arg(1)->ArgName("compact");

// One change on a list of 64: the current tab moved.
void BM_TabsChangeCurrentOf64(benchmark::State& state)
{
    CKitBench kit;
    if (!kit.ok()) {
        state.SkipWithError("no kit");
        return;
    }
    HWND tabs = CreateWindowEx("vtabcontrol1", "", WS_VISIBLE | (state.range(0) ? VTCS_COMPACTTAB : 0u), 0, 1, 0, 0,
                               800, 400, kit.main(), 0);
    for (int i = 0; i < kTabs; ++i)
        addTab(tabs, i);
    int i = 0;
    for (auto _ : state)
        SendMessage(tabs, VTCM_SETACTIVE_BYINDEX, static_cast<WPARAM>(i++ % kTabs), 0);
}
BENCHMARK(BM_TabsChangeCurrentOf64)->Arg(0)->Arg(1)->ArgName("compact");

// A new 255-character text in the input line: the layout tries its fonts
// and line lengths until one fits.
void BM_InputLineSetText255(benchmark::State& state)
{
    CKitBench kit;
    if (!kit.ok()) {
        state.SkipWithError("no kit");
        return;
    }
    HWND line = CreateWindowEx("kbdedit", "", WS_VISIBLE, 0, 1, 15, 21, 480, 54, kit.main(), 0);
    const std::string texts[] = {std::string(255, 'a'), std::string(255, 'W')};
    int i = 0;
    for (auto _ : state)
        SendMessage(line, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(texts[i++ % 2].c_str()));
    DestroyWindow(line);
}
BENCHMARK(BM_InputLineSetText255);

// One key typed into a text of 254 characters, then taken back.
void BM_InputLineTypeInto255(benchmark::State& state)
{
    CKitBench kit;
    if (!kit.ok()) {
        state.SkipWithError("no kit");
        return;
    }
    HWND line =
        CreateWindowEx("kbdedit", std::string(254, 'a').c_str(), WS_VISIBLE, 0, 1, 15, 21, 480, 54, kit.main(), 0);
    // The caret at the end (a first text is selected whole).
    SendMessage(line, KBDEM_SETSELSTART, 0, 254);
    for (auto _ : state) {
        SendMessage(line, KBDEM_INSERTTEXT, 0, reinterpret_cast<LPARAM>("x"));
        SendMessage(line, KBDEM_REMOVEBACKWARD, 0, 0);
    }
    DestroyWindow(line);
}
BENCHMARK(BM_InputLineTypeInto255);

}  // namespace

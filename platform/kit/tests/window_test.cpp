// Geometry, the size messages, coordinates, tree, styles and look of windows.
#include "platform/kit/tests/support/KitFixture.h"
#include "platform/kit/tests/support/RectCompare.h"

#include <gmock/gmock.h>

using namespace kittest;

namespace {

class KitWindow : public KitFixture {};

RECT windowRect(HWND h)
{
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

RECT clientRect(HWND h)
{
    RECT r{};
    GetClientRect(h, &r);
    return r;
}

TEST_F(KitWindow, ClientAreaFollowsTheFrameStylesAndTheWindowsMetrics)
{
    Script sm, sc;
    HWND m = makeMain(&sm, 0, RECT{0, 0, 300, 300});
    struct Case {
        DWORD style;
        RECT client;
    };
    // Window (10, 10)-(110, 110); metrics border 2, thick 4, thin 1, caption 30.
    for (Case c :
         {Case{0, RECT{0, 0, 100, 100}}, Case{WS_BORDER, RECT{0, 0, 96, 96}}, Case{WS_THINFRAME, RECT{0, 0, 98, 98}},
          Case{WS_THICKFRAME | WS_BORDER, RECT{0, 0, 92, 92}}, Case{WS_CAPTION | WS_BORDER, RECT{0, 0, 96, 66}}}) {
        SCOPED_TRACE(c.style);
        HWND h = makeCtrl(m, &sc, 1, c.style, RECT{10, 10, 110, 110});
        EXPECT_EQ(c.client, clientRect(h));
        EXPECT_EQ((RECT{10, 10, 110, 110}), windowRect(h));
        DestroyWindow(h);
    }
    // The window's own metrics count, read again when it is sized.
    HWND h = makeCtrl(m, &sc, 1, WS_BORDER, RECT{10, 10, 110, 110});
    SetWindowElementMetricsEx(h, MWM_BORDER, 5);
    EXPECT_EQ(2, GetWindowElementMetricsEx(m, MWM_BORDER)) << "per window";
    MoveWindow(h, 10, 10, 100, 100, FALSE);
    EXPECT_EQ((RECT{0, 0, 90, 90}), clientRect(h));
    // A frame wider than the window leaves an empty client area.
    MoveWindow(h, 10, 10, 6, 6, FALSE);
    EXPECT_EQ((RECT{0, 0, 0, 0}), clientRect(h));
}

TEST_F(KitWindow, SizeMessagesMaySetTheRectangles)
{
    Script sm, sc;
    HWND m = makeMain(&sm, 0, RECT{0, 0, 300, 300});
    // Asked for a 100-wide window, the control takes 120; it lays its client out itself.
    sc.before = [](HWND, int msg, WPARAM, LPARAM l) {
        if (msg == MSG_SIZECHANGING)
            reinterpret_cast<RECT*>(l)->right += 20;
    };
    sc.answers[MSG_SIZECHANGED] = 1;
    Script inner = sc;
    inner.before = [&](HWND h, int msg, WPARAM w, LPARAM l) {
        sc.before(h, msg, w, l);
        if (msg == MSG_SIZECHANGED) {
            const RECT* win = reinterpret_cast<const RECT*>(w);
            *reinterpret_cast<RECT*>(l) = RECT{win->left + 1, win->top + 1, win->left + 11, win->top + 6};
        }
    };
    kit_test_trace_start();
    HWND h = makeCtrl(m, &inner, 1, 0, RECT{10, 10, 110, 60});
    EXPECT_EQ((RECT{10, 10, 130, 60}), windowRect(h));
    EXPECT_EQ((RECT{0, 0, 10, 5}), clientRect(h));
    auto entries = tracedEntries();
    auto csize = std::find_if(entries.begin(), entries.end(),
                              [](const KIT_TRACE_ENTRY& e) { return e.message == MSG_CSIZECHANGED; });
    ASSERT_NE(entries.end(), csize);
    EXPECT_EQ(WPARAM(10), csize->wParam);
    EXPECT_EQ(LPARAM(5), csize->lParam);
    int x = 0, y = 0;
    ClientToScreen(h, &x, &y);
    EXPECT_EQ(11, x);
    EXPECT_EQ(11, y);
}

TEST_F(KitWindow, MoveSendsTheClientSizeMessageOnlyWhenTheSizeChanges)
{
    Script sm, sc;
    HWND m = makeMain(&sm, 0, RECT{0, 0, 300, 300});
    HWND h = makeCtrl(m, &sc, 1, 0, RECT{10, 10, 110, 60});
    const std::vector<int> sizeMsgs = {MSG_SIZECHANGING, MSG_CHANGESIZE, MSG_SIZECHANGED, MSG_CSIZECHANGED};
    kit_test_trace_start();
    ASSERT_TRUE(MoveWindow(h, 20, 20, 100, 50, FALSE));
    EXPECT_THAT(traced(sizeMsgs),
                ::testing::ElementsAre(Ev{h, MSG_SIZECHANGING}, Ev{h, MSG_CHANGESIZE}, Ev{h, MSG_SIZECHANGED}));
    kit_test_trace_start();
    ASSERT_TRUE(MoveWindow(h, 20, 20, 90, 50, FALSE));
    EXPECT_THAT(traced(sizeMsgs), ::testing::ElementsAre(Ev{h, MSG_SIZECHANGING}, Ev{h, MSG_CHANGESIZE},
                                                         Ev{h, MSG_SIZECHANGED}, Ev{h, MSG_CSIZECHANGED}));
    EXPECT_EQ((RECT{20, 20, 110, 70}), windowRect(h));
    // A null rectangle in MSG_CHANGESIZE recomputes the client area in place.
    IncludeWindowStyle(h, WS_BORDER);
    SendMessage(h, MSG_CHANGESIZE, 0, 0);
    EXPECT_EQ((RECT{0, 0, 86, 46}), clientRect(h));
    EXPECT_EQ((RECT{20, 20, 110, 70}), windowRect(h));
}

TEST_F(KitWindow, CoordinatesConvertThroughEveryAncestor)
{
    Script sm, sc, sd;
    HWND m = makeMain(&sm, WS_BORDER | WS_CAPTION, RECT{100, 50, 400, 350});
    HWND c = makeCtrl(m, &sc, 1, WS_BORDER, RECT{10, 20, 110, 120});
    HWND d = makeCtrl(c, &sd, 2, 0, RECT{5, 6, 25, 26});
    struct Case {
        const char* name;
        BOOL (*conv)(HWND, int*, int*);
        HWND h;
        int x, y;
    };
    // Client origins: m (102, 82), c m + (12, 22), d c + (5, 6).
    for (Case k : {Case{"m client", ClientToScreen, m, 102, 82}, Case{"c client", ClientToScreen, c, 114, 104},
                   Case{"d client", ClientToScreen, d, 119, 110}, Case{"m window", WindowToScreen, m, 100, 50},
                   Case{"c window", WindowToScreen, c, 112, 102}}) {
        int x = 0, y = 0;
        ASSERT_TRUE(k.conv(k.h, &x, &y));
        EXPECT_EQ(k.x, x) << k.name;
        EXPECT_EQ(k.y, y) << k.name;
    }
    int x = 119, y = 110;
    ScreenToClient(d, &x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    x = 112, y = 102;
    ScreenToWindow(c, &x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    x = 7;
    ClientToScreen(d, &x, nullptr);
    EXPECT_EQ(126, x);
}

TEST_F(KitWindow, TreeIsInCreationOrder)
{
    Script s;
    HWND m = makeMain(&s, 0);
    HWND a = makeCtrl(m, &s, 4);
    HWND b = makeCtrl(m, &s, 4);
    HWND c = makeCtrl(m, &s, 6);
    HWND inner = makeCtrl(a, &s, 9);
    EXPECT_EQ(a, GetNextChild(m, 0));
    EXPECT_EQ(b, GetNextChild(m, a));
    EXPECT_EQ(c, GetNextChild(m, b));
    EXPECT_EQ(HWND(0), GetNextChild(m, c));
    EXPECT_EQ(HWND(0), GetNextChild(m, inner)) << "not a child of m";
    EXPECT_EQ(a, GetDlgItem(m, 4)) << "the first with that id";
    EXPECT_EQ(HWND(0), GetDlgItem(m, 9));
    EXPECT_EQ(a, GetParent(inner));
}

TEST_F(KitWindow, VisibilityEnablingAndStyles)
{
    Script s;
    HWND m = makeMain(&s, 0);
    HWND a = makeCtrl(m, &s, 1, WS_VISIBLE);
    EXPECT_FALSE(IsWindowVisible(a)) << "its main window is hidden";
    EXPECT_FALSE(ShowWindow(m, 5));
    EXPECT_FALSE(IsWindowVisible(m));
    for (int cmd : {SW_SHOW, SW_SHOWNORMAL}) {
        ASSERT_TRUE(ShowWindow(m, cmd));
        EXPECT_TRUE(IsWindowVisible(a));
        ASSERT_TRUE(ShowWindow(m, SW_HIDE));
        EXPECT_FALSE(IsWindowVisible(a));
    }
    EXPECT_TRUE(IsWindowEnabled(a));
    EXPECT_TRUE(EnableWindow(a, FALSE));
    EXPECT_FALSE(IsWindowEnabled(a));
    EXPECT_TRUE(GetWindowStyle(a) & WS_DISABLED);
    EXPECT_FALSE(EnableWindow(a, TRUE));
    ASSERT_TRUE(IncludeWindowStyle(a, 0x8400));
    ASSERT_TRUE(ExcludeWindowStyle(a, 0x0400));
    EXPECT_EQ(DWORD(WS_VISIBLE | 0x8000), GetWindowStyle(a));
    ASSERT_TRUE(IncludeWindowExStyle(a, WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW));
    ASSERT_TRUE(ExcludeWindowExStyle(a, WS_EX_TOOLWINDOW));
    EXPECT_EQ(DWORD(WS_EX_TRANSPARENT), GetWindowExStyle(a));
}

TEST_F(KitWindow, LookIsPerWindowAndStartsFromTheDefaults)
{
    Script s;
    HWND m = makeMain(&s, 0);
    HWND a = makeCtrl(m, &s, 1);
    EXPECT_EQ(0x8410u, GetWindowElementColor(BKC_CAPTION_NORMAL));
    EXPECT_EQ(0xC618u, GetWindowElementColor(BKC_CONTROL_DEF));
    EXPECT_EQ(0x0010u, GetWindowElementColor(BKC_HILIGHT_NORMAL));
    EXPECT_EQ(GetWindowElementColor(FGC_CONTROL_DISABLED), GetWindowElementColorEx(a, FGC_CONTROL_DISABLED));
    EXPECT_EQ(30, GetWindowElementMetricsEx(a, MWM_CAPTIONY));
    EXPECT_EQ(GetWindowElementColor(FGC_CONTROL_NORMAL), SetWindowElementColorEx(a, FGC_CONTROL_NORMAL, 0x1F));
    EXPECT_EQ(0x1Fu, GetWindowElementColorEx(a, FGC_CONTROL_NORMAL));
    EXPECT_EQ(GetWindowElementColor(FGC_CONTROL_NORMAL), GetWindowElementColorEx(m, FGC_CONTROL_NORMAL));
    EXPECT_EQ(0u, SetWindowBkColor(m, 0xF800));
    EXPECT_EQ(0xF800u, GetWindowBkColor(m));
    EXPECT_EQ(30, SetWindowElementMetricsEx(m, MWM_CAPTIONY, 25));
    EXPECT_EQ(25, GetWindowElementMetricsEx(m, MWM_CAPTIONY));
    EXPECT_EQ(30, GetWindowElementMetricsEx(a, MWM_CAPTIONY));
}

}  // namespace

// Input routing: raw events injected as the input engine delivers them reach
// main windows and, level by level, the deepest visible enabled child; presses
// hold their receiver until the release; keys follow the focus chain.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <thread>
#include <tuple>

using namespace kittest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

bool isMouse(int m)
{
    return m >= MSG_FIRSTMOUSEMSG && m <= MSG_LASTMOUSEMSG;
}
bool isKey(int m)
{
    return m >= MSG_FIRSTKEYMSG && m <= MSG_LASTKEYMSG;
}

// One traced mouse delivery with its point.
struct MouseEv {
    HWND hwnd;
    int message;
    int x, y;
    bool operator==(const MouseEv& o) const
    {
        return std::tie(hwnd, message, x, y) == std::tie(o.hwnd, o.message, o.x, o.y);
    }
};
void PrintTo(const MouseEv& e, std::ostream* os)
{
    *os << "{0x" << std::hex << e.hwnd << std::dec << ", " << Message2Str(e.message) << ", " << e.x << ", " << e.y
        << "}";
}

std::vector<MouseEv> mouseTrace(int only = 0)
{
    std::vector<MouseEv> out;
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (isMouse(e.message) && (only == 0 || e.message == only))
            out.push_back(MouseEv{e.hwnd, e.message, LOSWORD(e.lParam), HISWORD(e.lParam)});
    return out;
}

std::vector<KIT_TRACE_ENTRY> keyTrace()
{
    std::vector<KIT_TRACE_ENTRY> out;
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (isKey(e.message))
            out.push_back(e);
    return out;
}

// wParam of the first traced delivery of the message to h.
WPARAM flagsOf(HWND h, int message)
{
    for (const KIT_TRACE_ENTRY& t : tracedEntries())
        if (t.hwnd == h && t.message == message)
            return t.wParam;
    return ~WPARAM(0);
}

void mouse(int x, int y, unsigned buttons)
{
    kit_test_inject_mouse(x, y, buttons);
    kit_test_pump();
}

void key(int code, bool down)
{
    kit_test_inject_key(code, down ? TRUE : FALSE);
    kit_test_pump();
}

// Main window M (400 x 300 at (100, 50), border 2, caption 30: client origin
// (102, 82) on the screen) holding container P (frame 2) with child C.
class KitInput : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        m = makeMain(&sm, WS_VISIBLE | WS_CAPTION | WS_BORDER, RECT{100, 50, 500, 350});
        p = makeCtrl(m, &sp, 1, WS_VISIBLE | WS_BORDER, RECT{10, 10, 210, 110});
        c = makeCtrl(p, &sc, 11, WS_VISIBLE, RECT{20, 20, 80, 50});
        kit_test_pump();
    }
    // Screen point of a point in C's client area.
    static constexpr int cx(int x) { return 102 + 12 + 20 + x; }
    static constexpr int cy(int y) { return 82 + 12 + 20 + y; }
    Script sm, sp, sc;
    HWND m = 0, p = 0, c = 0;
};

TEST_F(KitInput, TapReachesTheDeepestChildThroughEveryLevel)
{
    kit_test_trace_start();
    mouse(cx(5), cy(7), 1);
    mouse(cx(5), cy(7), 0);
    // The main window sees it first, each level in its own client coordinates.
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m, MSG_MOUSEMOVE, 37, 39}, MouseEv{p, MSG_MOUSEMOVE, 25, 27},
                                          MouseEv{c, MSG_MOUSEMOVE, 5, 7}, MouseEv{m, MSG_LBUTTONDOWN, 37, 39},
                                          MouseEv{p, MSG_LBUTTONDOWN, 25, 27}, MouseEv{c, MSG_LBUTTONDOWN, 5, 7},
                                          MouseEv{m, MSG_LBUTTONUP, 37, 39}, MouseEv{p, MSG_LBUTTONUP, 25, 27},
                                          MouseEv{c, MSG_LBUTTONUP, 5, 7}));
    EXPECT_EQ(0u, flagsOf(c, MSG_MOUSEMOVE));
    EXPECT_EQ(KS_LEFTBUTTON, flagsOf(c, MSG_LBUTTONDOWN)) << "buttons held after the event";
    EXPECT_EQ(0u, flagsOf(c, MSG_LBUTTONUP));
    // A press changes neither the focus nor the active window.
    EXPECT_EQ(HWND(0), GetFocusChild(m));
    EXPECT_EQ(m, GetActiveWindow());
}

TEST_F(KitInput, ContainerThatKeepsThePressStopsIt)
{
    sp.answers[MSG_LBUTTONDOWN] = 0;  // handled without the default procedure
    kit_test_trace_start();
    mouse(cx(5), cy(5), 1);
    EXPECT_THAT(mouseTrace(MSG_LBUTTONDOWN),
                ElementsAre(MouseEv{m, MSG_LBUTTONDOWN, 37, 37}, MouseEv{p, MSG_LBUTTONDOWN, 25, 25}));
    mouse(cx(5), cy(5), 0);
}

TEST_F(KitInput, RightButtonIsRoutedLikeTheLeftAndMiddleOnlyShowsInTheFlags)
{
    mouse(cx(1), cy(1), 0);
    kit_test_trace_start();
    mouse(cx(1), cy(1), 4);  // middle: no message
    EXPECT_THAT(mouseTrace(), IsEmpty());
    mouse(cx(1), cy(1), 6);
    mouse(cx(1), cy(1), 4);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m, MSG_RBUTTONDOWN, 33, 33}, MouseEv{p, MSG_RBUTTONDOWN, 21, 21},
                                          MouseEv{c, MSG_RBUTTONDOWN, 1, 1}, MouseEv{m, MSG_RBUTTONUP, 33, 33},
                                          MouseEv{p, MSG_RBUTTONUP, 21, 21}, MouseEv{c, MSG_RBUTTONUP, 1, 1}));
    EXPECT_EQ(KS_MIDDLEBUTTON | KS_RIGHTBUTTON, flagsOf(c, MSG_RBUTTONDOWN));
    EXPECT_EQ(KS_MIDDLEBUTTON, flagsOf(c, MSG_RBUTTONUP));
    mouse(cx(1), cy(1), 0);
}

TEST_F(KitInput, MoveComesOnlyWhenThePositionChanges)
{
    mouse(cx(2), cy(2), 0);
    kit_test_trace_start();
    mouse(cx(2), cy(2), 0);
    EXPECT_THAT(mouseTrace(), IsEmpty());
    mouse(cx(3), cy(2), 1);  // a move, then the press
    EXPECT_THAT(mouseTrace(MSG_MOUSEMOVE).size(), 3u);
    EXPECT_EQ(MSG_LBUTTONDOWN, mouseTrace().back().message);
    mouse(cx(3), cy(2), 0);
}

// Children of M laid out to show each hit-testing rule (M's client coordinates).
class KitHitTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        m = makeMain(&sm, WS_VISIBLE | WS_CAPTION | WS_BORDER, RECT{100, 50, 500, 350});
        a = makeCtrl(m, &s[0], 1, WS_VISIBLE, RECT{0, 0, 100, 100});
        b = makeCtrl(m, &s[1], 2, WS_VISIBLE, RECT{50, 50, 150, 150});  // later: on top of A
        hidden = makeCtrl(m, &s[2], 3, 0, RECT{200, 0, 260, 60});
        under = makeCtrl(m, &s[3], 4, WS_VISIBLE, RECT{190, 90, 310, 210});
        disabled = makeCtrl(m, &s[4], 5, WS_VISIBLE | WS_DISABLED, RECT{200, 100, 300, 200});
        disabledKid = makeCtrl(disabled, &s[5], 51, WS_VISIBLE, RECT{10, 10, 50, 50});
        framed = makeCtrl(m, &s[6], 6, WS_VISIBLE | WS_BORDER, RECT{320, 0, 390, 60});
        kit_test_pump();
    }

public:
    Script sm, s[7];
    HWND m = 0, a = 0, b = 0, hidden = 0, under = 0, disabled = 0, disabledKid = 0, framed = 0;
};

TEST_F(KitHitTest, PressReachesTheLastVisibleEnabledChildUnderThePoint)
{
    struct Case {
        const char* what;
        int x, y;  // M's client coordinates
        HWND KitHitTest::*receiver;
        int message;
        int rx, ry;
    };
    const Case cases[] = {
        {"single child", 25, 25, &KitHitTest::a, MSG_LBUTTONDOWN, 25, 25},
        {"overlap: the later sibling", 75, 75, &KitHitTest::b, MSG_LBUTTONDOWN, 25, 25},
        {"hidden child: the window keeps it", 230, 30, &KitHitTest::m, MSG_LBUTTONDOWN, 230, 30},
        {"disabled child and its subtree skipped", 215, 115, &KitHitTest::under, MSG_LBUTTONDOWN, 25, 25},
        {"child's frame: non-client, parent's coordinates", 321, 30, &KitHitTest::framed, MSG_NCLBUTTONDOWN, 321, 30},
        {"inside the frame: client", 340, 30, &KitHitTest::framed, MSG_LBUTTONDOWN, 18, 28},
        {"no child", 380, 200, &KitHitTest::m, MSG_LBUTTONDOWN, 380, 200},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        kit_test_trace_start();
        mouse(102 + t.x, 82 + t.y, 1);
        std::vector<MouseEv> presses;
        for (const MouseEv& e : mouseTrace())
            if (e.message == MSG_LBUTTONDOWN || e.message == MSG_NCLBUTTONDOWN)
                presses.push_back(e);
        ASSERT_FALSE(presses.empty());
        EXPECT_EQ((MouseEv{m, MSG_LBUTTONDOWN, t.x, t.y}), presses.front());
        EXPECT_EQ((MouseEv{this->*t.receiver, t.message, t.rx, t.ry}), presses.back());
        for (const MouseEv& e : presses)
            EXPECT_TRUE(e.hwnd != disabled && e.hwnd != disabledKid && e.hwnd != hidden);
        mouse(102 + t.x, 82 + t.y, 0);
    }
}

TEST_F(KitInput, PressHoldsItsChildUntilTheReleaseWhereverThePointerGoes)
{
    mouse(cx(5), cy(5), 1);
    kit_test_trace_start();
    mouse(10, 10, 1);    // outside every window
    mouse(700, 400, 0);  // released far away
    // Coordinates relative to the pressed control, negative or beyond its size.
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m, MSG_MOUSEMOVE, -92, -72}, MouseEv{p, MSG_MOUSEMOVE, -104, -84},
                                          MouseEv{c, MSG_MOUSEMOVE, -124, -104}, MouseEv{m, MSG_MOUSEMOVE, 598, 318},
                                          MouseEv{p, MSG_MOUSEMOVE, 586, 306}, MouseEv{c, MSG_MOUSEMOVE, 566, 286},
                                          MouseEv{m, MSG_LBUTTONUP, 598, 318}, MouseEv{p, MSG_LBUTTONUP, 586, 306},
                                          MouseEv{c, MSG_LBUTTONUP, 566, 286}));
    // Released: the next move over P's empty area stays with P.
    kit_test_trace_start();
    mouse(cx(100), cy(5), 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m, MSG_MOUSEMOVE, 132, 37}, MouseEv{p, MSG_MOUSEMOVE, 120, 25}));
}

TEST_F(KitInput, PressOnAChildsFrameKeepsTheNonClientFamily)
{
    // P's frame, as M hands it on: M's client coordinates.
    kit_test_trace_start();
    mouse(102 + 11, 82 + 50, 1);
    mouse(cx(5), cy(5), 1);  // over C, inside P's client area
    mouse(cx(5), cy(5), 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m, MSG_MOUSEMOVE, 11, 50}, MouseEv{p, MSG_NCMOUSEMOVE, 11, 50},
                                          MouseEv{m, MSG_LBUTTONDOWN, 11, 50}, MouseEv{p, MSG_NCLBUTTONDOWN, 11, 50},
                                          MouseEv{m, MSG_MOUSEMOVE, 37, 37}, MouseEv{p, MSG_NCMOUSEMOVE, 37, 37},
                                          MouseEv{m, MSG_LBUTTONUP, 37, 37}, MouseEv{p, MSG_NCLBUTTONUP, 37, 37}));
}

TEST_F(KitInput, MainWindowFrameAndCaptionGiveNonClientMessagesInScreenCoordinates)
{
    kit_test_trace_start();
    mouse(150, 60, 1);   // caption
    mouse(150, 200, 1);  // into the client area while held
    mouse(150, 200, 0);
    EXPECT_THAT(mouseTrace(),
                ElementsAre(MouseEv{m, MSG_NCMOUSEMOVE, 150, 60}, MouseEv{m, MSG_NCLBUTTONDOWN, 150, 60},
                            MouseEv{m, MSG_NCMOUSEMOVE, 150, 200}, MouseEv{m, MSG_NCLBUTTONUP, 150, 200}));
}

TEST_F(KitInput, ControlDestroyedByItsPressLeavesTheRestOfThePressToItsParent)
{
    sc.before = [](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_LBUTTONDOWN)
            DestroyWindow(h);
    };
    mouse(cx(5), cy(5), 1);
    EXPECT_FALSE(IsWindow(c));
    kit_test_trace_start();
    mouse(cx(6), cy(5), 0);
    EXPECT_THAT(mouseTrace(MSG_LBUTTONUP),
                ElementsAre(MouseEv{m, MSG_LBUTTONUP, 38, 37}, MouseEv{p, MSG_LBUTTONUP, 26, 25}));
}

// A press whose release never came through (M's procedure kept it from the
// default one, or M was disabled until it was over) leaves no holder: the
// next press goes to the window under the point, not to C again. A second
// button pressed while the first is held still follows the first.
TEST_F(KitInput, APressWhoseReleaseWasLostHoldsNoChild)
{
    const struct {
        const char* name;
        std::function<void()> lose;
        std::function<void()> undo;
    } cases[] = {
        {"kept from the default procedure", [this] { sm.answers[MSG_LBUTTONUP] = 0; },
         [this] { sm.answers.erase(MSG_LBUTTONUP); }},
        {"disabled meanwhile", [this] { EnableWindow(m, FALSE); }, [this] { EnableWindow(m, TRUE); }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        mouse(cx(5), cy(5), 1);
        t.lose();
        mouse(cx(5), cy(5), 0);
        t.undo();
        kit_test_trace_start();
        mouse(cx(100), cy(5), 1);  // P's empty area
        mouse(cx(100), cy(5), 3);  // and the right button too
        EXPECT_THAT(mouseTrace(MSG_LBUTTONDOWN),
                    ElementsAre(MouseEv{m, MSG_LBUTTONDOWN, 132, 37}, MouseEv{p, MSG_LBUTTONDOWN, 120, 25}));
        EXPECT_THAT(mouseTrace(MSG_RBUTTONDOWN),
                    ElementsAre(MouseEv{m, MSG_RBUTTONDOWN, 132, 37}, MouseEv{p, MSG_RBUTTONDOWN, 120, 25}));
        mouse(cx(100), cy(5), 0);
    }
    // Held on C, a right press over P's empty area stays with C.
    mouse(cx(5), cy(5), 1);
    kit_test_trace_start();
    mouse(cx(100), cy(5), 3);
    EXPECT_THAT(mouseTrace(MSG_RBUTTONDOWN),
                ElementsAre(MouseEv{m, MSG_RBUTTONDOWN, 132, 37}, MouseEv{p, MSG_RBUTTONDOWN, 120, 25},
                            MouseEv{c, MSG_RBUTTONDOWN, 100, 5}));
    mouse(cx(100), cy(5), 0);
}

// The test interface's button state: what the routing holds pressed, also
// once the press closed the main window and the release finds none.
TEST_F(KitInput, HeldButtonsFollowTheRoutingEvenWithoutAWindowLeft)
{
    EXPECT_EQ(0u, kit_test_mouse_buttons());
    mouse(cx(5), cy(5), 1);
    EXPECT_EQ(1u, kit_test_mouse_buttons());
    mouse(cx(5), cy(5), 3);
    EXPECT_EQ(3u, kit_test_mouse_buttons());
    mouse(cx(5), cy(5), 0);
    EXPECT_EQ(0u, kit_test_mouse_buttons());

    mouse(cx(5), cy(5), 1);
    DestroyMainWindow(m);
    kit_test_pump();
    ASSERT_FALSE(IsWindow(m));
    kit_test_trace_start();
    mouse(cx(5), cy(5), 0);
    EXPECT_THAT(mouseTrace(MSG_LBUTTONUP), IsEmpty());
    EXPECT_EQ(0u, kit_test_mouse_buttons());
}

// Two main windows; M2 overlaps M1 and is on top.
class KitDesktop : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        m1 = makeMain(&s1, WS_VISIBLE, RECT{0, 0, 300, 200});
        m2 = makeMain(&s2, WS_VISIBLE, RECT{200, 100, 500, 400});
        kit_test_pump();
    }

public:
    Script s1, s2;
    HWND m1 = 0, m2 = 0;
};

TEST_F(KitDesktop, TopmostMainWindowUnderThePointerTakesThePressWithoutActivation)
{
    SetActiveWindow(m1);
    kit_test_trace_start();
    mouse(250, 150, 1);
    mouse(250, 150, 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m2, MSG_MOUSEMOVE, 50, 50}, MouseEv{m2, MSG_LBUTTONDOWN, 50, 50},
                                          MouseEv{m2, MSG_LBUTTONUP, 50, 50}));
    EXPECT_EQ(m1, GetActiveWindow());
    // Nor was M2 raised again or M1 lowered: hiding M2 gives the point to M1.
    ShowWindow(m2, SW_HIDE);
    kit_test_pump();
    kit_test_trace_start();
    mouse(251, 150, 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m1, MSG_MOUSEMOVE, 251, 150}));
    // Where no main window is, the desktop ignores it.
    kit_test_trace_start();
    mouse(700, 450, 1);
    mouse(700, 450, 0);
    EXPECT_THAT(mouseTrace(), IsEmpty());
}

TEST_F(KitDesktop, ReleaseOverAnotherMainWindowGoesToThePressedOne)
{
    kit_test_trace_start();
    mouse(50, 50, 1);
    mouse(400, 300, 1);
    mouse(400, 300, 0);
    mouse(401, 300, 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m1, MSG_MOUSEMOVE, 50, 50}, MouseEv{m1, MSG_LBUTTONDOWN, 50, 50},
                                          MouseEv{m1, MSG_MOUSEMOVE, 400, 300}, MouseEv{m1, MSG_LBUTTONUP, 400, 300},
                                          MouseEv{m2, MSG_MOUSEMOVE, 201, 200}));
}

TEST_F(KitDesktop, SecondPressFollowsTheFirstUnlessOptionsWord6IsSet)
{
    struct Case {
        int32_t word6;
        HWND KitDesktop::*receiver;
        int x, y;
    };
    const Case cases[] = {{0, &KitDesktop::m1, 400, 300}, {1, &KitDesktop::m2, 200, 200}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.word6);
        int32_t opts[256] = {};
        opts[6] = t.word6;
        ext().opts = opts;
        mouse(50, 50, 1);
        mouse(400, 300, 1);
        kit_test_trace_start();
        mouse(400, 300, 3);  // right press over M2 while the left is held in M1
        EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{this->*t.receiver, MSG_RBUTTONDOWN, t.x, t.y}));
        // The releases stay with the first press.
        kit_test_trace_start();
        mouse(400, 300, 0);
        EXPECT_THAT(mouseTrace(),
                    ElementsAre(MouseEv{m1, MSG_LBUTTONUP, 400, 300}, MouseEv{m1, MSG_RBUTTONUP, 400, 300}));
        ext().opts = nullptr;
    }
}

TEST_F(KitDesktop, OptionsWord2SwitchesTheMouseOffButNotTheKeys)
{
    int32_t opts[256] = {};
    opts[2] = 1;
    ext().opts = opts;
    kit_test_trace_start();
    mouse(50, 50, 1);
    mouse(50, 50, 0);
    key(SCANCODE_A, true);
    EXPECT_THAT(mouseTrace(), IsEmpty());
    ASSERT_EQ(1u, keyTrace().size());
    EXPECT_EQ(m2, keyTrace()[0].hwnd);
    opts[2] = 0;
    mouse(51, 50, 0);
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{m1, MSG_MOUSEMOVE, 51, 50}));
    ext().opts = nullptr;
    key(SCANCODE_A, false);
}

TEST_F(KitDesktop, DisabledMainWindowTakesNoMouseInput)
{
    EnableWindow(m1, FALSE);
    kit_test_trace_start();
    mouse(50, 50, 1);
    mouse(250, 150, 0);  // over M2 after a press on the disabled M1: still M1's press
    EXPECT_THAT(mouseTrace(), IsEmpty());
}

TEST_F(KitDesktop, KeysGoToTheActiveMainWindowOnly)
{
    SetActiveWindow(m1);
    kit_test_trace_start();
    key(SCANCODE_HOME, true);
    key(SCANCODE_HOME, false);
    std::vector<KIT_TRACE_ENTRY> k = keyTrace();
    ASSERT_EQ(2u, k.size());
    EXPECT_EQ(m1, k[0].hwnd);
    EXPECT_EQ(MSG_KEYDOWN, k[0].message);
    EXPECT_EQ(WPARAM(SCANCODE_HOME), k[0].wParam);
    EXPECT_EQ(MSG_KEYUP, k[1].message);
    // Without an active main window a key goes nowhere.
    ShowWindow(m1, SW_HIDE);
    ShowWindow(m2, SW_HIDE);
    kit_test_pump();
    ASSERT_EQ(HWND(0), GetActiveWindow());
    kit_test_trace_start();
    key(SCANCODE_HOME, true);
    EXPECT_THAT(keyTrace(), IsEmpty());
    key(SCANCODE_HOME, false);
}

TEST_F(KitInput, KeyTravelsDownTheFocusChainToTheFocusedControl)
{
    SetFocusChild(c);
    kit_test_trace_start();
    key(SCANCODE_Q, true);
    key(SCANCODE_Q, false);
    std::vector<Ev> got;
    for (const KIT_TRACE_ENTRY& e : keyTrace()) {
        got.push_back(Ev{e.hwnd, e.message});
        EXPECT_EQ(WPARAM(SCANCODE_Q), e.wParam);
        EXPECT_EQ(LPARAM(0), e.lParam);
    }
    EXPECT_THAT(got, ElementsAre(Ev{m, MSG_KEYDOWN}, Ev{p, MSG_KEYDOWN}, Ev{c, MSG_KEYDOWN}, Ev{m, MSG_KEYUP},
                                 Ev{p, MSG_KEYUP}, Ev{c, MSG_KEYUP}));
    // A disabled focus control ends the chain above it.
    EnableWindow(c, FALSE);
    kit_test_trace_start();
    key(SCANCODE_Q, true);
    key(SCANCODE_Q, false);
    for (const KIT_TRACE_ENTRY& e : keyTrace())
        EXPECT_NE(c, e.hwnd);
    EXPECT_EQ(4u, keyTrace().size());
}

TEST_F(KitInput, KeyFlagsCarryTheModifiersHeldButNoLockStates)
{
    struct Case {
        std::vector<int> held;
        LPARAM flags;
    };
    const Case cases[] = {
        {{}, 0},
        {{SCANCODE_LEFTSHIFT}, KS_LEFTSHIFT},
        {{SCANCODE_RIGHTSHIFT}, KS_RIGHTSHIFT},
        {{SCANCODE_LEFTCONTROL, SCANCODE_RIGHTALT}, KS_LEFTCTRL | KS_RIGHTALT},
        {{SCANCODE_RIGHTCONTROL, SCANCODE_LEFTALT}, KS_RIGHTCTRL | KS_LEFTALT},
        {{SCANCODE_CAPSLOCK}, 0},  // arrows keep moving the focus with Caps Lock on
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.flags);
        for (int k : t.held)
            key(k, true);
        kit_test_trace_start();
        key(SCANCODE_CURSORBLOCKDOWN, true);
        ASSERT_EQ(1u, keyTrace().size());
        EXPECT_EQ(t.flags, keyTrace()[0].lParam);
        key(SCANCODE_CURSORBLOCKDOWN, false);
        for (int k : t.held)
            key(k, false);
    }
    kit_test_trace_start();
    key(SCANCODE_CURSORBLOCKDOWN, true);
    EXPECT_EQ(LPARAM(0), keyTrace().at(0).lParam) << "released modifiers are gone";
    key(SCANCODE_CURSORBLOCKDOWN, false);
}

TEST_F(KitInput, KeyCodesOutsideTheEnginesRangeAreDropped)
{
    kit_test_trace_start();
    for (int code : {0, -1, 256, 100000})
        key(code, true);
    EXPECT_THAT(keyTrace(), IsEmpty());
    key(255, true);
    key(255, false);
    EXPECT_EQ(2u, keyTrace().size());
}

TEST_F(KitInput, CaptureSendsEverythingToItsHolderWithoutRouting)
{
    EXPECT_EQ(HWND(0), SetCapture(p));
    EXPECT_EQ(p, GetCapture());
    kit_test_trace_start();
    mouse(cx(5), cy(5), 1);  // over C
    mouse(700, 400, 0);      // outside M
    EXPECT_THAT(mouseTrace(), ElementsAre(MouseEv{p, MSG_MOUSEMOVE, 25, 25}, MouseEv{p, MSG_LBUTTONDOWN, 25, 25},
                                          MouseEv{p, MSG_MOUSEMOVE, 586, 306}, MouseEv{p, MSG_LBUTTONUP, 586, 306}));
    EXPECT_EQ(p, SetCapture(c));
    ReleaseCapture();
    EXPECT_EQ(HWND(0), GetCapture());
    kit_test_trace_start();
    mouse(cx(5), cy(5), 0);
    EXPECT_EQ((MouseEv{c, MSG_MOUSEMOVE, 5, 5}), mouseTrace().back());
}

TEST_F(KitInput, CaptureEndsWhenItsHolderIsDisabledOrDestroyed)
{
    SetCapture(c);
    EnableWindow(c, FALSE);
    EnableWindow(c, TRUE);
    EXPECT_EQ(HWND(0), GetCapture()) << "enabling again does not bring it back";
    SetCapture(c);
    DestroyWindow(c);
    EXPECT_EQ(HWND(0), GetCapture());
    kit_test_trace_start();
    mouse(cx(5), cy(5), 0);
    EXPECT_EQ(p, mouseTrace().back().hwnd);
    // Not a window of this kit: refused.
    EXPECT_EQ(HWND(0), SetCapture(HWND_INVALID));
    EXPECT_EQ(HWND(0), SetCapture(HWND_DESKTOP));
    EXPECT_EQ(HWND(0), GetCapture());
}

TEST_F(KitInput, InputFromAnotherThreadWakesAWaitingLoop)
{
    std::thread injector([] { kit_test_inject_key(SCANCODE_ESCAPE, TRUE); });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0));
    injector.join();
    EXPECT_EQ(m, msg.hwnd);
    EXPECT_EQ(MSG_KEYDOWN, msg.message);
    EXPECT_EQ(WPARAM(SCANCODE_ESCAPE), msg.wParam);
    key(SCANCODE_ESCAPE, false);
}

// Headless, as the issue asks: the dummy screen and input engines, a page of
// stock controls, a tap and a key injected as the input engine would.
class KitHeadless : public KitFixture {
protected:
    void SetUp() override
    {
        setenv("gal_engine", "dummy", 1);
        setenv("ial_engine", "dummy", 1);
        KitFixture::SetUp();
    }
    void TearDown() override
    {
        KitFixture::TearDown();
        unsetenv("gal_engine");
        unsetenv("ial_engine");
    }
};

TEST_F(KitHeadless, TapReachesTheRightControlAndKeyTheFocusedOne)
{
    Script sm;
    HWND page = makeMain(&sm, WS_VISIBLE | WS_CAPTION | WS_BORDER, RECT{0, 0, 800, 460});
    HWND group = makeCtrl(page, nullptr, 10, WS_VISIBLE, RECT{100, 100, 500, 300});
    HWND left = CreateWindowEx("static", "left", WS_VISIBLE | SS_NOTIFY, 0, 21, 10, 10, 100, 30, group, 0);
    HWND right = CreateWindowEx("static", "right", WS_VISIBLE | SS_NOTIFY, 0, 22, 120, 10, 100, 30, group, 0);
    ASSERT_NE(HWND_INVALID, left);
    ASSERT_NE(HWND_INVALID, right);
    kit_test_pump();
    int x = 50, y = 15;
    ClientToScreen(right, &x, &y);
    kit_test_trace_start();
    mouse(x, y, 1);
    mouse(x, y, 0);
    std::vector<KIT_TRACE_ENTRY> commands;
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (e.message == MSG_COMMAND)
            commands.push_back(e);
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(group, commands[0].hwnd);
    EXPECT_EQ(MAKELONG(22, STN_CLICKED), commands[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(right), commands[0].lParam);
    EXPECT_EQ((MouseEv{right, MSG_LBUTTONDOWN, 50, 15}), mouseTrace(MSG_LBUTTONDOWN).back());

    SetFocusChild(left);
    kit_test_trace_start();
    key(SCANCODE_ENTER, true);
    std::vector<KIT_TRACE_ENTRY> keys = keyTrace();
    ASSERT_EQ(3u, keys.size());
    EXPECT_EQ(left, keys.back().hwnd);
    EXPECT_EQ(WPARAM(SCANCODE_ENTER), keys.back().wParam);
    key(SCANCODE_ENTER, false);
}

}  // namespace

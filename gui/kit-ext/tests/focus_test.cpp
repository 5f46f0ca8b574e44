// Arrow-key focus movement in the default procedures: the range distance,
// the closeness rule, and the answers of windows to the messages 400-415.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

using namespace guitest;

namespace {

TEST(FocusGeometry, RangeDistanceIsZeroWhenTheRangesOverlap)
{
    const struct {
        int a0, a1, b0, b1, want;
    } cases[] = {
        {10, 20, 0, 100, 0},     // a within b
        {0, 100, 10, 20, 0},     // b within a
        {0, 15, 10, 20, 0},      // a's end inside b
        {15, 30, 10, 20, 0},     // a's start inside b
        {0, 10, 10, 20, 10},     // touching is not overlapping: midpoints 5 and 15
        {20, 30, 0, 10, 20},     // midpoints 25 and 5
        {-15, -10, 10, 20, 27},  // midpoints -12 (toward zero) and 15
        {0, 3, 100, 103, 100},   // midpoints 1 and 101
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a0 << ".." << c.a1 << " / " << c.b0 << ".." << c.b1);
        EXPECT_EQ(c.want, _get_range_diff(c.a0, c.a1, c.b0, c.b1));
    }
}

TEST(FocusGeometry, CloserMeansAStrictlySmallerSumOfSquares)
{
    const RECT ref{200, 100, 250, 130};
    const struct {
        int message;
        RECT best, cand;
        int closer;
    } cases[] = {
        // Left: the right edges and the vertical range distance.
        {MSG_GETLEFTINPUT, {100, 100, 150, 130}, {130, 100, 180, 130}, 1},
        {MSG_GETLEFTINPUT, {130, 100, 180, 130}, {130, 0, 180, 30}, 0},
        // Equal distance keeps the best.
        {MSG_GETLEFTINPUT, {100, 100, 150, 130}, {100, 110, 150, 140}, 0},
        // Right: the left edges.
        {MSG_GETRIGHTINPUT, {300, 100, 350, 130}, {260, 100, 270, 130}, 1},
        // Up: the horizontal range distance and the bottom edges.
        {MSG_GETUPINPUT, {200, 0, 250, 50}, {200, 40, 250, 90}, 1},
        {MSG_GETUPINPUT, {200, 40, 250, 90}, {0, 60, 50, 90}, 0},
        // Down: the top edges.
        {MSG_GETDOWNINPUT, {200, 200, 250, 250}, {210, 150, 240, 160}, 1},
        // Not a move message.
        {MSG_SETFOCUSRECT, {0, 0, 1, 1}, {200, 100, 250, 130}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Message2Str(c.message));
        EXPECT_EQ(c.closer, InputRectIsMoreCloser(c.message, &ref, &c.best, &c.cand));
    }
}

class FocusWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeMainWindow(400, 300);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    HWND add(HWND parent, int id, RECT rc, DWORD style = WS_VISIBLE | WS_TABSTOP)
    {
        return CreateWindowEx("static", "", style, 0, id, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                              parent, 0);
    }

    CKitSession m_kit;
    HWND m_main = 0;
};

TEST_F(FocusWindows, MessagesOutsideTheTableAnswerZero)
{
    HWND a = add(m_main, 1, RECT{10, 10, 60, 40});
    SetFocusChild(a);
    RECT rc{10, 10, 60, 40};
    for (int message : {400, 404, 409, 410, 411, 412, 413, 414, 415}) {
        SCOPED_TRACE(message);
        for (HWND h : {m_main, a})
            EXPECT_EQ(0, SendMessage(h, message, reinterpret_cast<WPARAM>(&rc), reinterpret_cast<LPARAM>(&rc)));
    }
    EXPECT_EQ(1, SendMessage(m_main, MSG_ISFOCUSPARENT, 0, 0));
    EXPECT_EQ(0, SendMessage(a, MSG_ISFOCUSPARENT, 0, 0));
}

TEST_F(FocusWindows, FocusedRectangleIsTheFocusedControlsInTheAskersCoordinates)
{
    HWND box = add(m_main, 1, RECT{100, 50, 300, 250});
    HWND inner = add(box, 2, RECT{20, 30, 70, 60});
    RECT rc{-1, -1, -1, -1};
    EXPECT_EQ(0, SendMessage(m_main, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&rc))) << "nothing focused";
    SetFocusChild(inner);
    ASSERT_EQ(1, SendMessage(m_main, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&rc)));
    EXPECT_EQ((RECT{120, 80, 170, 110}), rc);
    ASSERT_EQ(1, SendMessage(box, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&rc)));
    EXPECT_EQ((RECT{20, 30, 70, 60}), rc);
    // A disabled focused control is no focused rectangle.
    EnableWindow(inner, FALSE);
    EXPECT_EQ(0, SendMessage(inner, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&rc)));
}

TEST_F(FocusWindows, SetFocusRectNeedsAControlThatHoldsTheWholeRectangle)
{
    HWND a = add(m_main, 1, RECT{10, 10, 60, 40});
    HWND b = add(m_main, 2, RECT{100, 10, 150, 40}, WS_VISIBLE);  // no tab stop needed here
    SetFocusChild(a);
    kit_test_trace_start();
    RECT across{50, 10, 110, 40};
    EXPECT_EQ(0, SendMessage(m_main, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&across)));
    EXPECT_EQ(a, GetFocusChild(m_main));
    EXPECT_TRUE(traced({MSG_SETFOCUS, MSG_KILLFOCUS}).empty()) << "nothing changes";
    RECT edges{100, 10, 150, 40};
    EXPECT_EQ(1, SendMessage(m_main, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&edges)));
    EXPECT_EQ(b, GetFocusChild(m_main));
    EXPECT_EQ(0, SendMessage(m_main, MSG_SETFOCUSRECT, 0, 0));
    kit_test_trace_stop();
}

TEST_F(FocusWindows, AControlAsksWithAReferenceOnly)
{
    HWND a = add(m_main, 1, RECT{10, 10, 60, 40});
    RECT out{};
    EXPECT_EQ(0, SendMessage(a, MSG_GETLEFTINPUT, 0, reinterpret_cast<LPARAM>(&out)));
    RECT ref{100, 10, 150, 40};
    ASSERT_EQ(1, SendMessage(a, MSG_GETLEFTINPUT, reinterpret_cast<WPARAM>(&ref), reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ((RECT{0, 0, 50, 30}), out) << "its own client rectangle";
    EXPECT_EQ(0, SendMessage(a, MSG_GETRIGHTINPUT, reinterpret_cast<WPARAM>(&ref), reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ((RECT{0, 0, 0, 0}), out) << "nothing found clears the answer";
}

}  // namespace

// The caret: inverted pixels in the window's client area, blinking by ticks,
// taken off the screen while the window erases and paints.
#include "platform/kit/tests/support/KitFixture.h"

#include "kit/caret.h"

using namespace kittest;

namespace {

const gal_pixel kBack = 0x1234;

// A control at (10, 10) of the main window, erased in kBack.
class KitCaret : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        m = makeMain(&sm, WS_VISIBLE);
        c = makeCtrl(m, &sc, 1, WS_VISIBLE, RECT{10, 10, 110, 60});
        SetWindowBkColor(c, kBack);
        InvalidateRect(c, nullptr, TRUE);
        kit_test_pump();
    }
    // Pixels of the control's client box (x, y, w, h) that are not `pixel`.
    int others(int x, int y, int w, int h, gal_pixel pixel)
    {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                int sx = i, sy = j;
                ClientToScreen(c, &sx, &sy);
                n += GetPixel(HDC_SCREEN, sx, sy) == pixel ? 0 : 1;
            }
        return n;
    }
    bool caretDrawn() { return others(20, 5, 2, 12, kBack ^ 0xFFFF) == 0; }
    bool caretGone() { return others(0, 0, 100, 50, kBack) == 0; }
    Script sm, sc;
    HWND m = 0, c = 0;
};

TEST_F(KitCaret, ShownCaretInvertsItsBoxAndBlinks)
{
    ASSERT_TRUE(CreateCaret(c, nullptr, 2, 12));
    EXPECT_TRUE(caretGone()) << "made hidden";
    ASSERT_TRUE(SetCaretPos(c, 20, 5));
    ASSERT_TRUE(ShowCaret(c));
    EXPECT_TRUE(IsCaretShown(c));
    EXPECT_TRUE(caretDrawn());
    EXPECT_EQ(24, others(0, 0, 100, 50, kBack)) << "only its box";
    // Blinking: 50 ticks off, 50 ticks on; the timer never reaches the window.
    kit_test_trace_start();
    kit_test_advance_ticks(50);
    kit_test_pump();
    EXPECT_TRUE(caretGone());
    kit_test_advance_ticks(50);
    kit_test_pump();
    EXPECT_TRUE(caretDrawn());
    EXPECT_TRUE(traced({MSG_TIMER}).empty());
    POINT p{0, 0};
    ASSERT_TRUE(GetCaretPos(c, &p));
    EXPECT_EQ(20, p.x);
    EXPECT_EQ(5, p.y);
}

TEST_F(KitCaret, MovesResizesAndHidesWithoutLeavingPixels)
{
    ASSERT_TRUE(CreateCaret(c, nullptr, 2, 12));
    ASSERT_TRUE(ShowCaret(c));
    ASSERT_TRUE(SetCaretPos(c, 60, 30));
    ASSERT_TRUE(SetCaretPos(c, 20, 5));
    EXPECT_TRUE(caretDrawn());
    EXPECT_EQ(24, others(0, 0, 100, 50, kBack));
    ASSERT_TRUE(ChangeCaretSize(c, 1, 12));
    EXPECT_EQ(12, others(0, 0, 100, 50, kBack));
    ASSERT_TRUE(HideCaret(c));
    EXPECT_FALSE(IsCaretShown(c));
    EXPECT_TRUE(caretGone());
    ASSERT_TRUE(ShowCaret(c));
    ASSERT_TRUE(DestroyCaret(c));
    EXPECT_TRUE(caretGone());
    // Without a caret only CreateCaret works.
    POINT p;
    EXPECT_FALSE(SetCaretPos(c, 1, 1));
    EXPECT_FALSE(ShowCaret(c));
    EXPECT_FALSE(HideCaret(c));
    EXPECT_FALSE(GetCaretPos(c, &p));
    EXPECT_FALSE(DestroyCaret(c));
    EXPECT_FALSE(CreateCaret(HWND_DESKTOP, nullptr, 1, 1));
    EXPECT_FALSE(CreateCaret(HWND_INVALID, nullptr, 1, 1));
}

TEST_F(KitCaret, EraseAndPaintDrawUnderTheCaret)
{
    ASSERT_TRUE(CreateCaret(c, nullptr, 2, 12));
    ASSERT_TRUE(SetCaretPos(c, 20, 5));
    ASSERT_TRUE(ShowCaret(c));
    // A queued erase and paint, a sent one, and one while the caret is in
    // its off phase: afterwards the caret is inverted exactly once.
    InvalidateRect(c, nullptr, TRUE);
    kit_test_pump();
    EXPECT_TRUE(caretDrawn());
    UpdateWindow(c, TRUE);
    EXPECT_TRUE(caretDrawn());
    kit_test_advance_ticks(50);
    kit_test_pump();
    InvalidateRect(c, nullptr, TRUE);
    kit_test_pump();
    EXPECT_TRUE(caretGone());
    kit_test_advance_ticks(50);
    kit_test_pump();
    EXPECT_TRUE(caretDrawn());
}

TEST_F(KitCaret, GoesWithItsWindow)
{
    ASSERT_TRUE(CreateCaret(c, nullptr, 2, 12));
    ASSERT_TRUE(ShowCaret(c));
    ASSERT_TRUE(DestroyWindow(c));
    kit_test_advance_ticks(200);
    kit_test_pump();
    EXPECT_FALSE(ShowCaret(c));
}

}  // namespace

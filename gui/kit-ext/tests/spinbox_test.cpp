// The own spin box: count, active and proposed position, taps on its arrows
// through the frame-buffer program, the text it shows and the arrow image
// chosen by its height.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

using namespace guitest;

namespace {

const gal_pixel kSpinBack = 0x2104, kSpinText = 0xFFE0;
const int kSpinId = 12;

// The count travels as the window's creation data. Both colours are set here because shows() draws
// its expected picture with the same two, and any other colour would count as a difference.
HWND makeSpin(HWND parent, const char* caption, DWORD style, DWORD_PTR count, RECT rc = RECT{10, 10, 210, 40})
{
    HWND h = CreateWindowEx("vhspinbox", caption, WS_VISIBLE | style, 0, kSpinId, rc.left, rc.top, rc.right - rc.left,
                            rc.bottom - rc.top, parent, count);
    if (h != HWND_INVALID) {
        SetWindowBkColor(h, kSpinBack);
        SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, kSpinText);
    }
    return h;
}

// Reads a number that the control stores through the pointer in wParam. It starts at -7, which is
// no valid count or position, so a message that returns 0 but stores nothing fails the caller's
// comparison.
int get(HWND spin, int message)
{
    int v = -7;
    EXPECT_EQ(0, SendMessage(spin, message, reinterpret_cast<WPARAM>(&v), 0));
    return v;
}

TEST(SpinBoxMessages, CountPositionsAndTheirLimits)
{
    CKitSession kit;
    ASSERT_TRUE(kit.ok());
    HWND main = makeMainWindow(300, 100);
    for (DWORD_PTR data : {DWORD_PTR(0), static_cast<DWORD_PTR>(-3)}) {
        HWND one = makeSpin(main, "Page %d of %d", 0, data);
        EXPECT_EQ(1, get(one, VHSM_GETSIZE)) << "values below 1 count as 1";
        DestroyWindow(one);
    }
    HWND spin = makeSpin(main, "Page %d of %d", 0, 5);
    ASSERT_NE(HWND_INVALID, spin);
    EXPECT_EQ(5, get(spin, VHSM_GETSIZE));
    EXPECT_EQ(0, get(spin, VHSM_GETACTIVE));
    EXPECT_EQ(0, SendMessage(spin, VHSM_GETSELECT, 0, 0)) << "a null pointer stores nothing";
    // Positions run from 0 to count - 1, so with a count of 5 both 5 and -1 are refused and 4 is
    // the highest accepted.
    EXPECT_EQ(-1, SendMessage(spin, VHSM_SETACTIVE, 5, 0));
    EXPECT_EQ(-1, SendMessage(spin, VHSM_SETACTIVE, static_cast<WPARAM>(-1), 0));
    EXPECT_EQ(0, SendMessage(spin, VHSM_SETACTIVE, 4, 0));
    EXPECT_EQ(4, get(spin, VHSM_GETACTIVE));
    // Setting the active position also moves the proposed one; without that, a proposal left from
    // before would outlive the owner's decision.
    EXPECT_EQ(4, get(spin, VHSM_GETSELECT));
    EXPECT_EQ(-1, SendMessage(spin, VHSM_SETSIZE, 0, 0));
    // A refused size leaves the old count in force.
    EXPECT_EQ(5, get(spin, VHSM_GETSIZE));
    EXPECT_EQ(0, SendMessage(spin, VHSM_SETSIZE, 3, 0));
    // Active was 4; with 3 positions the highest is 2, and both the active and the proposed
    // position are brought down to it.
    EXPECT_EQ(2, get(spin, VHSM_GETACTIVE)) << "cut to the new count";
    EXPECT_EQ(2, get(spin, VHSM_GETSELECT));
    EXPECT_EQ(1, SendMessage(spin, MSG_ISFOCUSPARENT, 0, 0));
    DestroyMainWindow(main);
}

// Runs the spin box against the frame-buffer program. The main window records each MSG_COMMAND in
// m_commands, which is not emptied between taps, so the expected counts within a test add up.
class SpinBoxOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeCommandWindow(320, 120, 0, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
        m_small = GetStockBitmap("hspinbox_26x20", -1, -1);
        m_large = GetStockBitmap("hspinbox_39x30", -1, -1);
        ASSERT_TRUE(m_small && m_large);
    }
    // The window goes before m_screen is destroyed, because that destructor ends the GUI library.
    void TearDown() override { DestroyMainWindow(m_main); }
    bool tap(int x, int y)
    {
        return m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // The text rectangle of a 200 x 30 box at (10, 10): the small image is
    // 40 px high, more than the box, so the arrows are 30 * 1000 / 618 wide.
    static RECT textRect()
    {
        // In whole numbers this is 48, so the left arrow covers x 10 to 57 and the right one 162
        // to 209. With one pixel kept free beside each, the text rectangle runs from 59 to 161,
        // right edge excluded.
        const int w = 30 * 1000 / 618;
        return RECT{10 + w + 1, 10, 210 - w - 1, 40};
    }
    // Returns how many pixels of the text rectangle differ from the text drawn afresh in the same
    // font and colours. 0 means that wording, position and background all match.
    int shows(HWND spin, const char* text)
    {
        CShot shot;
        EXPECT_TRUE(m_screen.dump(&shot));
        return countDiffText(shot, textRect(), text, GetWindowFont(spin), kSpinText, kSpinBack,
                             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SCommand notice(HWND spin) const { return SCommand{kSpinId, VHSN_SELCHANGED, spin}; }

    CScreenSession m_screen{1, 320, 120};
    std::vector<SCommand> m_commands;
    HWND m_main = 0;
    const BITMAP* m_small = nullptr;
    const BITMAP* m_large = nullptr;
};

TEST_F(SpinBoxOnScreen, AnArrowProposesAndTheOwnerAccepts)
{
    HWND spin = makeSpin(m_main, "Page %d of %d", 0, 5);
    ASSERT_NE(HWND_INVALID, spin);
    EXPECT_EQ(0, shows(spin, "Page 1 of 5"));
    ASSERT_TRUE(tap(20, 25));  // the left arrow
    EXPECT_EQ(std::vector<SCommand>{notice(spin)}, m_commands);
    EXPECT_EQ(4, get(spin, VHSM_GETSELECT)) << "cyclic: before the first is the last";
    EXPECT_EQ(0, get(spin, VHSM_GETACTIVE));
    EXPECT_EQ(0, shows(spin, "Page 1 of 5")) << "the shown text waits for the owner";
    // The left arrow is the focus part: its frame from column 2, row 0.
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    // Only the 26 x 20 frame at the top left of the 48 x 30 arrow area is compared. Column 2
    // starts at x = 52 in the image.
    EXPECT_EQ(0, countDiff(shot, 10, 10, *m_small, 2 * 26, 0, 26, 20));
    EXPECT_EQ(0, countDiff(shot, 210 - 48, 10, *m_small, 0, 20, 26, 20)) << "the right one in column 0, row 1";

    // The owner accepts; the right arrow then wraps to the first.
    ASSERT_EQ(0, SendMessage(spin, VHSM_SETACTIVE, 4, 0));
    // Marks the whole box for repainting, so that the next dump is drawn from the accepted
    // position.
    InvalidateRect(spin, nullptr, TRUE);
    EXPECT_EQ(0, shows(spin, "Page 5 of 5"));
    ASSERT_TRUE(tap(205, 25));
    // From position 4 of 5 the step to the right gives 0, not 5.
    EXPECT_EQ(0, get(spin, VHSM_GETSELECT));
    EXPECT_EQ(2u, m_commands.size());
    // Between the arrows nothing happens.
    ASSERT_TRUE(tap(110, 25));
    EXPECT_EQ(2u, m_commands.size());
}

// With a single position, a step either way wraps back to 0. The owner is told of both taps
// although the proposal never changes.
TEST_F(SpinBoxOnScreen, OnePositionStaysAndStillNotifies)
{
    HWND spin = makeSpin(m_main, "Page %d of %d", 0, 1);
    ASSERT_TRUE(tap(20, 25));
    ASSERT_TRUE(tap(205, 25));
    EXPECT_EQ(0, get(spin, VHSM_GETSELECT));
    EXPECT_EQ((std::vector<SCommand>{notice(spin), notice(spin)}), m_commands);
}

TEST_F(SpinBoxOnScreen, TheTextFollowsStyleAndTheFormatCopiedAtCreation)
{
    const struct {
        const char* caption;
        DWORD style;
        // The expected text for a count of 3 with position 0 active. Positions are shown from 1
        // unless the style is zero-based. In the fifth row the doubled percent sign gives one, and
        // the left-aligned width of 3 turns 1 into "1" and two blanks.
        const char* shown;
    } rows[] = {
        {"Page %d of %d", VHSS_ZEROBASED, "Page 0 of 3"},
        {"Page %d of %d", VHSS_COUNTINDEX, "Page 3 of 1"},
        {"%d pages", VHSS_COUNTONLY, "3 pages"},
        {"No. %03d", VHSS_INDEXONLY | VHSS_COUNTONLY, "No. 001"},
        {"100%% %-3d|%d", 0, "100% 1  |3"},
        // Formats that do not take the style's numbers fall back.
        {"%s", 0, "1 of 3"},
        {"%d %d %d", VHSS_INDEXCOUNT, "1 of 3"},
        {"Page %d of %d", VHSS_INDEXONLY, "1"},
        {"%5.2d of %d", 0, "1 of 3"},
        {"%ld of %d", 0, "1 of 3"},
        {"%999d of %d", 0, "1 of 3"},
        {nullptr, 0, "1 of 3"},
    };
    // Each row needs a new control, since the format is taken at creation. The old one is
    // destroyed first, as all of them occupy the same place.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption ? r.caption : "(null)");
        HWND spin = makeSpin(m_main, r.caption, r.style, 3);
        ASSERT_NE(HWND_INVALID, spin);
        EXPECT_EQ(0, shows(spin, r.shown));
        DestroyWindow(spin);
    }
    // A caption changed later is not the format.
    HWND spin = makeSpin(m_main, "Page %d of %d", 0, 3);
    // If the control read its caption while painting, the text below would be "Sheet 2 of 3".
    SetWindowCaption(spin, "Sheet %d of %d");
    SendMessage(spin, VHSM_SETACTIVE, 1, 0);
    InvalidateRect(spin, nullptr, TRUE);
    EXPECT_EQ(0, shows(spin, "Page 2 of 3"));
}

TEST_F(SpinBoxOnScreen, EnterRepeatsTheLastArrow)
{
    HWND spin = makeSpin(m_main, "Page %d of %d", 0, 4);
    SetFocusChild(spin);
    // Waiting for the key release means the press has been handled too, so an empty command list
    // shows that Enter did nothing.
    ASSERT_TRUE(m_screen.input("key 28", MSG_KEYUP));
    EXPECT_TRUE(m_commands.empty()) << "the text is the focus part";
    ASSERT_TRUE(tap(205, 25));
    // The tap makes the right arrow the focus part and proposes 1. The active position is still 0,
    // so the 2 after Enter shows that the step starts from the proposed position.
    ASSERT_EQ(1, get(spin, VHSM_GETSELECT));
    ASSERT_TRUE(m_screen.input("key 28", MSG_KEYUP));
    EXPECT_EQ(2, get(spin, VHSM_GETSELECT));
    EXPECT_EQ(2u, m_commands.size());
    // The press came at the centre of the right arrow.
    bool atCentre = false;
    // The trace was started again by the last input, so the pen's own tap cannot match. The press
    // sought carries key code 28 in wParam and the arrow's centre in window coordinates: x = (152
    // + 200) / 2 = 176, y = 15.
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        atCentre = atCentre || (e.hwnd == spin && e.message == MSG_LBUTTONDOWN && e.wParam == 28 &&
                                e.lParam == MAKELONG((200 - 48 + 200) / 2, 15));
    EXPECT_TRUE(atCentre);
}

TEST_F(SpinBoxOnScreen, ATallBoxTakesTheLargeImageAtItsNaturalSize)
{
    // 64 px: the large image (60 px) fits, margin 2, frames 39 x 30.
    HWND spin = makeSpin(m_main, "Page %d of %d", 0, 2, RECT{0, 0, 300, 64});
    ASSERT_NE(HWND_INVALID, spin);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    // Nothing has been tapped here, so the left arrow shows its frame from column 0, not the focus
    // frame from column 2. The right arrow starts at 300 - 39 - 2 = 259.
    EXPECT_EQ(0, countDiff(shot, 2, 2, *m_large, 0, 0, 39, 30));
    EXPECT_EQ(0, countDiff(shot, 300 - 39 - 2, 2, *m_large, 0, 30, 39, 30));
    EXPECT_EQ(0, countDiffText(shot, RECT{2 + 39 + 2, 0, 300 - 39 - 2 - 2, 64}, "Page 1 of 2", GetWindowFont(spin),
                               kSpinText, kSpinBack, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

}  // namespace

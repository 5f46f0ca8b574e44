// The E1 data page and the V.54 box on the frame-buffer program, by
// screenshot regions: the cells' fills and bits, the framing word on yellow,
// the lost data in red; taps on "Pause" and "Release" on the same spot; the
// box empty before its first tick, then the state's words on its line.
#include "gui/framework/CDC.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/tools/pdh/CE1DataPage.h"
#include "module-ui/tools/pdh/CE1LoopPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

using guitest::CShot;
using guitest::rgbOf;

// Counts the pixels that differ between two shots inside a rectangle whose right and bottom edges
// are left out. Zero means the area looks exactly the same, which is how the tests prove that
// something did not change.
int Changed(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

// Owns the screen session, the frame and the board for tests that judge a page by its pixels.
// Every lookup goes from a window to screen coordinates first, because the shots cover the whole
// 800 by 480 screen.
class PagesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If one of these assertions fails, the test body is skipped but TearDown still runs, so
        // TearDown must cope with a null frame.
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        g_stUIScheme.secondItemWidth = 240;
        g_stUIScheme.secondItemHeight = 80;
        m_board = std::make_unique<CPdhBoard>();
    }
    void TearDown() override
    {
        if (m_frame) {
            // Dialogs left by a failed test are closed one at a time, at most ten, so one that
            // stays open cannot hang the run.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 1);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        // The board goes last because the pages' windows read its objects.
        m_board.reset();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w, RECT rc)
    {
        // Both corners are mapped from the window's client area, so a rectangle inside a dialog
        // can be given in the dialog's own coordinates.
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        return OnScreen(w, rc);
    }
    bool Tap(CWnd* w)
    {
        // Taps the centre of the window through the screen's input path. The pump afterwards lets
        // the button's command run, so a caller can check its effect at once; the return value
        // says whether the tap was delivered.
        const RECT rc = OnScreen(w);
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // The left part of a cell, clear of its centred text: all the fill.
    static RECT Margin(const RECT& cell) { return RECT{cell.left + 2, cell.top + 2, cell.left + 12, cell.bottom - 2}; }
    // Leaves out the frame and 15 pixels at each side, so what differs from the fill in here is
    // the centred text.
    static RECT Middle(const RECT& cell)
    {
        return RECT{cell.left + 15, cell.top + 1, cell.right - 15, cell.bottom - 1};
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPdhBoard> m_board;
};

TEST_F(PagesScreen, TheE1DataPageShowsItsCellsAndPausesOnATap)
{
    // The other slots share 0x0F, so two of their cells can be compared pixel by pixel. Slot 2
    // gets 213, the value the page marks in yellow.
    std::vector<uint8_t> bytes(32, 0x0F);
    bytes[0] = 0x9B;
    bytes[2] = 213;
    Fill((*m_board)[0].e1Data.get(), bytes);
    CE1DataPage page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CE1DataPage::PAGE_ID, m_frame, WS_VISIBLE, 0));
    // The tick is called by hand, so the test decides when the cells take new data.
    page.onTimer(rxdata::TIMER_ID);
    const CShot shot = Shot();
    const RECT fas = OnScreen(page.getCell(0)), two = OnScreen(page.getCell(2)), five = OnScreen(page.getCell(5));
    EXPECT_EQ(shot.countOther(Margin(fas), rgbOf(PIXEL_darkgreen)), 0);
    EXPECT_EQ(shot.countOther(Margin(two), rgbOf(PIXEL_yellow)), 0) << "the framing word";
    EXPECT_EQ(shot.countOther(Margin(five), rgbOf(PIXEL_lightgray)), 0);
    // A threshold and not an exact count, because the number of text pixels depends on the font.
    EXPECT_GT(shot.countOther(Middle(five), rgbOf(PIXEL_lightgray)), 20) << "the bits";
    EXPECT_EQ(shot.countOther(RECT{five.left, five.top, five.right, five.top + 1}, rgbOf(PIXEL_black)), 0)
        << "the frame";
    // Two cells of one value look the same; another value does not.
    const RECT six = OnScreen(page.getCell(6));
    // Compares 100 by 20 pixels from the two cells' top left corners, so a full match is 2000.
    int same = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            same += shot.at(five.left + x, five.top + y) == shot.at(six.left + x, six.top + y);
    EXPECT_EQ(same, 2000);

    // "Pause": "Release" on its spot, and the cells keep what they show.
    CWnd* pause = page.getChild(101);
    ASSERT_NE(pause, nullptr);
    // Kept for the later shots: the other button must appear on this same spot, and the original
    // one must come back to it.
    const RECT spot = OnScreen(pause);
    ASSERT_TRUE(Tap(pause));
    EXPECT_TRUE(page.isPaused());
    // All 32 octets change and a tick runs, so an unchanged cell proves the pause and not a lack
    // of new data.
    Fill((*m_board)[0].e1Data.get(), std::vector<uint8_t>(32, 0xF0));
    page.onTimer(rxdata::TIMER_ID);
    const CShot paused = Shot();
    EXPECT_GT(Changed(shot, paused, spot), 0) << "Release in Pause's place";
    EXPECT_EQ(Changed(shot, paused, five), 0) << "frozen";

    // "Release": the next tick shows the new octets.
    CWnd* release = page.getChild(102);
    ASSERT_NE(release, nullptr);
    ASSERT_TRUE(Tap(release));
    EXPECT_FALSE(page.isPaused());
    const CShot released = Shot();
    // Compared with the very first shot: the spot must match it exactly, and the cell must still
    // show 0x0F although the result already holds 0xF0.
    EXPECT_EQ(Changed(shot, released, spot), 0) << "Pause again";
    EXPECT_EQ(Changed(shot, released, five), 0) << "until the next tick";
    page.onTimer(rxdata::TIMER_ID);
    const CShot next = Shot();
    EXPECT_GT(Changed(shot, next, five), 0);
    // Slot 2 now holds 0xF0 like the rest, so its yellow must give way to the ordinary fill.
    EXPECT_EQ(next.countOther(Margin(OnScreen(page.getCell(2))), rgbOf(PIXEL_lightgray)), 0) << "no longer 213";

    // Lost data: red.
    (*m_board)[0].e1Data->Invalidate(0);
    page.onTimer(rxdata::TIMER_ID);
    const CShot lost = Shot();
    // Slots 0 and 5 had different fills while the data was valid; the loss must override both, and
    // reach the last slot too.
    for (int i : {0, 5, 16, 31})
        EXPECT_EQ(lost.countOther(Margin(OnScreen(page.getCell(i))), rgbOf(PIXEL_red)), 0) << i;
    page.destroyWindow(0);
}

TEST_F(PagesScreen, TheV54BoxShowsNothingBeforeItsFirstTickThenTheStatesWords)
{
    m_board->AllowLoop(0);
    CE1LoopPage page(0, "V.54");
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CE1LoopPage::PAGE_ID, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    // Taken before the tap, so the difference over the box's area shows that the box was drawn.
    const CShot before = Shot();
    ASSERT_TRUE(Tap(page.getChild(CE1LoopPage::LOOP_UP_ID)));
    auto* box = dynamic_cast<CE1LoopDetailsBox*>(m_frame->getPopupDialog(43016));
    ASSERT_NE(box, nullptr);
    RECT client{0, 0, 0, 0};
    box->getClientRect(&client);
    // The strip where the state's words go, in the box's client coordinates: 20 pixels in from
    // each side and from 80 to 100 down.
    const RECT line = OnScreen(box, RECT{20, 80, client.right - client.left - 20, 100});
    const CShot opened = Shot();
    EXPECT_GT(Changed(before, opened, OnScreen(box)), 100) << "the box is drawn";
    // The background is sampled inside the strip itself, so no colour is assumed; a strip of one
    // colour holds no text.
    const guitest::SRgb background = opened.at(line.left + 1, line.top + 1);
    EXPECT_EQ(opened.countOther(line, background), 0) << "no text yet";

    const struct {
        int state;
        const char* text;
    } states[] = {{0, "Checking loop"}, {1, "Loop up in progress"}, {2, "Loop up success"}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        (*m_board)[0].loopState->Write(s.state, 0);
        (*m_board)[0].loopState->Validate(0);
        // The state is written and validated first, since the box takes it up on its tick.
        box->onTimer(CE1LoopDetailsBox::TIMER_ID);
        const CShot shown = Shot();
        // The expected words are compared using the box's own font and background. The background
        // pixel at (5, 90) lies left of the strip, which starts at 20, so no letter can cover it.
        CDC dc(box, 0);
        EXPECT_EQ(guitest::countDiffText(shown, line, s.text, GetWindowFont(box->getHwnd()), PIXEL_black,
                                         GetPixel(dc.getClientDC(), 5, 90), DT_WORDBREAK | DT_NOCLIP),
                  0);
    }
    // OK tapped after the end: the box goes, no stop.
    m_board->Fired();
    ASSERT_TRUE(Tap(box->getChild(1)));
    kit_test_pump();
    EXPECT_EQ(m_frame->getPopupDialog(43016), nullptr);
    // The start raised by opening the box was taken out by the discarded Fired call above, so an
    // empty list means that closing after success raised no stop.
    EXPECT_TRUE(m_board->Fired().empty());
    page.destroyWindow(0);
}

}  // namespace

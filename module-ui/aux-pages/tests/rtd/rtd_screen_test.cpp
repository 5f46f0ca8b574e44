// The delay page on the frame-buffer program, by screenshot regions: a tap
// on the tool box's "Calibrate" opens the calibration box, whose text area
// (20 pixels in from the left, 40 from the right) is light white with the
// state's words in black, centred; "LASER On" shows at its row on an
// optical transmitter with the laser off.
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/aux-pages/tests/rtd/support/RtdTest.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CToolBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace rtdtest;

namespace {

using guitest::CShot;
using guitest::rgbOf;

// The page is built in SetUp, before a test body can change the board. What a test sets later is
// seen when Tools() resets the box or when a command is handled.
class RtdScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        // The scheme is global, so the whole of it is kept here and put back in TearDown;
        // otherwise the button size and profiles would leak into later tests.
        m_scheme = g_stUIScheme;
        g_stUIScheme.toolBoxButtonWidth = 120;
        g_stUIScheme.toolBoxButtonHeight = 40;
        InitBrennProfiles();
        // The board comes before the page, whose constructor already reads the planted objects.
        m_board = std::make_unique<CRtdBoard>();
        m_page = std::make_unique<CRtdPage>(0, kRtdPdhTools);
        ASSERT_EQ(m_page->createWindow(0, 0, 600, 420, 41305, m_frame, WS_VISIBLE, 0), 1);
    }
    void TearDown() override
    {
        // TearDown also runs after SetUp stopped at a failed assertion, so the frame may still be
        // null.
        if (m_frame) {
            // Each round closes one popup of any id. The limit of 10 keeps a popup that won't
            // close from hanging the run.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 1);
                kit_test_pump();
            }
            m_tools.reset();
            m_page.reset();
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        // The board goes after the popups, tool box and page, because closing them may still read
        // its objects or fire its events.
        m_board.reset();
        g_stUIScheme = m_scheme;
    }
    CToolBox* Tools()
    {
        m_tools.reset(m_page->allocToolBox());
        EXPECT_EQ(m_tools->createWindow(600, 0, 200, 420, 778, m_frame, WS_VISIBLE, 0), 1);
        m_tools->resetContent(-1);
        kit_test_pump();
        return m_tools.get();
    }
    CShot Shot()
    {
        // Pending paints are worked off first, or the dump could show the state before the last
        // change.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Shots and taps use screen coordinates, so both corners of the client area are converted.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    bool Tap(CWnd* w)
    {
        // The tap goes to the middle: a button from (640, 46) to (760, 86) is hit at (700, 66).
        const RECT rc = OnScreen(w);
        return m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                  std::to_string((rc.top + rc.bottom) / 2),
                              MSG_LBUTTONUP);
    }

    // Declared first and so destroyed last, after every member that may still hold a window on
    // this screen.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CRtdBoard> m_board;
    std::unique_ptr<CRtdPage> m_page;
    std::unique_ptr<CToolBox> m_tools;
    decltype(g_stUIScheme) m_scheme{};
};

TEST_F(RtdScreen, ATapOnCalibrateOpensTheBoxWithItsTextCentredOnLightWhite)
{
    CToolBox* tools = Tools();
    CWnd* calibrate = tools->getChild(CRtdPage::ID_CALIBRATE);
    ASSERT_NE(calibrate, nullptr);
    ASSERT_TRUE(calibrate->isWindowVisible(0));
    ASSERT_TRUE(Tap(calibrate));
    kit_test_pump();
    auto* box = dynamic_cast<CRtdCalConfigBox*>(m_frame->getPopupDialog(CRtdCalConfigBox::DIALOG_ID));
    ASSERT_NE(box, nullptr);
    box->invalidateRect(nullptr, 1, 0);
    const CShot shot = Shot();
    const RECT client = OnScreen(box);
    // The unequal margins put the middle of this area 10 pixels left of the box's middle, so
    // centring has to be measured against the area and not the window.
    const RECT area{client.left + 20, client.top, client.right - 40, client.bottom};
    // A band across the area's top, above the vertically centred text.
    EXPECT_EQ(shot.countOther(RECT{area.left, area.top + 2, area.right, area.top + 40}, rgbOf(PIXEL_lightwhite)), 0);
    const RECT ink = guitest::inkBox(shot, area, rgbOf(PIXEL_black));
    ASSERT_LT(ink.left, ink.right) << "the state's words are drawn";
    EXPECT_GE(ink.left, area.left);
    EXPECT_LE(ink.right, area.right);
    const int middle = (area.left + area.right) / 2, inkMiddle = (ink.left + ink.right) / 2;
    // The halves are rounded down and the ink leaves out the blank edges of the outer letters, so
    // a few pixels of slack are needed.
    EXPECT_LE(std::abs(middle - inkMiddle), 3) << "centred across";
}

// The words are compared only by the width of their black pixels, so the test needs the two
// states' texts to differ in width.
TEST_F(RtdScreen, TheBoxRepaintsInTheNewStatesWords)
{
    m_page->onCommand(CRtdPage::ID_CALIBRATE, 0, nullptr);
    kit_test_pump();
    auto* box = dynamic_cast<CRtdCalConfigBox*>(m_frame->getPopupDialog(CRtdCalConfigBox::DIALOG_ID));
    ASSERT_NE(box, nullptr);
    const RECT client = OnScreen(box);
    const RECT area{client.left + 20, client.top, client.right - 40, client.bottom};
    const RECT prompt = guitest::inkBox(Shot(), area, rgbOf(PIXEL_black));
    // With the manual clock time moves only by the 70 ticks below, so the box can't act on the
    // result earlier.
    kit_test_set_manual_clock(TRUE);
    box->onCommand(CRtdCalConfigBox::OK_ID, 0, nullptr);
    Put((*m_board)[0].calState, 1);
    kit_test_advance_ticks(70);
    kit_test_pump();
    // The clock is set back before the assertion, which would leave the test at once and hand a
    // stopped clock to the next one.
    kit_test_set_manual_clock(FALSE);
    ASSERT_EQ(box->getState(), kRtdCalFailed);
    const RECT failed = guitest::inkBox(Shot(), area, rgbOf(PIXEL_black));
    // Needed for the next check: an empty box would also differ in width from the prompt.
    ASSERT_LT(failed.left, failed.right);
    EXPECT_NE(failed.right - failed.left, prompt.right - prompt.left) << "other words, another width";
}

TEST_F(RtdScreen, LaserOnShowsAtItsRowOnAnOpticalTransmitter)
{
    Set((*m_board)[0].optical, true);
    CToolBox* tools = Tools();
    CWnd* on = tools->getChild(CRtdPage::ID_LASER_ON);
    ASSERT_NE(on, nullptr);
    ASSERT_TRUE(on->isWindowVisible(0));
    EXPECT_FALSE(tools->getChild(CRtdPage::ID_LASER_OFF)->isWindowVisible(0));
    const CShot shot = Shot();
    const RECT rc = OnScreen(on);
    // The ground colour is taken one pixel left of the button. At the screen's left edge there is
    // no such pixel, so column 0 is used.
    EXPECT_GT(shot.countOther(rc, shot.at(rc.left - 1 >= 0 ? rc.left - 1 : 0, rc.top)), 0) << "the button is drawn";
}

}  // namespace

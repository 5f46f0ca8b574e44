// The FEAC LED panel and the DS3 loop tool box on the frame-buffer program,
// by screenshot regions: each LED's band in its state's colour, the lines
// 20 pixels apart; a tap on the tool box's "Loop up" opens the DS3 loop box.
#include "gui/framework/CDC.h"
#include "gui/framework/CToolBox.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/tools/pdh/CFeacSetup.h"
#include "module-ui/tools/pdh/tests/support/LoopPagesTest.h"
#include "module-ui/widgets/CLedBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

using guitest::CShot;
using guitest::rgbOf;

// Real windows on a frame buffer, with both boards' objects standing in the engine's global slots.
// The pages read those globals directly, so the boards must exist before a page is built and
// outlive its windows.
class LoopPagesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp at once and gtest skips the test body, but TearDown
        // still runs. That is why m_frame starts as null and TearDown checks it.
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        // The platform shell's tool-box buttons.
        m_scheme = g_stUIScheme;
        // The scheme is a global shared by the whole test program, so the sizes set here last
        // until TearDown writes the saved copy back.
        g_stUIScheme.toolBoxButtonWidth = 160;
        g_stUIScheme.toolBoxButtonHeight = 60;
        g_stUIScheme.toolBoxRowPitch = 70;
        m_board = std::make_unique<CPdhBoard>();
        m_loop = std::make_unique<CLoopBoard>();
        SLoopObjects& o = (*m_loop)[0];
        Set(o.ds3LoopValid.get(), true);
        // CLoopBoard hands txCBit to the DS3 loop type and FEAC parameters as their validity flag,
        // so the bit is set before the page or the box looks at them.
        Set(o.txCBit.get(), true);
        Set(o.rxCBit.get(), true);
    }
    void TearDown() override
    {
        if (m_frame) {
            // Ten rounds at most, so a dialog that does not close cannot hang the teardown. The
            // pump lets each close finish before the next lookup.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 1);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        // The boards go after the windows that read their objects. CLoopBoard's destructor puts
        // back the slots as it found them, hence the reverse of the order in SetUp.
        m_loop.reset();
        m_board.reset();
        g_stUIScheme = m_scheme;
    }
    CShot Shot()
    {
        // Paints still queued must reach the frame buffer before it is read, or the shot shows the
        // previous state.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CPdhBoard> m_board;
    std::unique_ptr<CLoopBoard> m_loop;
    decltype(g_stUIScheme) m_scheme{};
};

TEST_F(LoopPagesScreen, TheLedPanelShowsEachStatesColourTwoALine)
{
    SLoopObjects& o = (*m_loop)[0];
    // LOS present, OOF occurred, AIS suppressed, Idle clean, EQ FAIL SA not
    // valid, EQ FAIL NSA present.
    const struct {
        bool valid, current, suppressed;
        // With current false, a count of 3 asks for yellow and a count of 0 for green: past alarms
        // show through the count alone.
        uint32_t count;
        gal_pixel colour;
    } leds[6] = {
        {true, true, false, 1, PIXEL_red},          {true, false, false, 3, PIXEL_yellow},
        {true, false, true, 0, PIXEL_lightgray},    {true, false, false, 0, PIXEL_green},
        {false, false, false, 0, PIXEL_lightwhite}, {true, true, false, 0, PIXEL_red},
    };
    for (int i = 0; i < 6; ++i) {
        o.feacCur[i]->Write(leds[i].current, 0);
        o.feacCur[i]->WriteSuppressed(leds[i].suppressed, 0);
        if (leds[i].valid)
            o.feacCur[i]->Validate(0);
        else
            o.feacCur[i]->Invalidate(0);
        o.feacCnt[i]->Write(leds[i].count, 0);
        // The count is valid even for the fifth LED, so its lightwhite comes from the current
        // result being invalid and not from a missing count.
        o.feacCnt[i]->Validate(0);
    }
    CFeacLeds panel(0);
    ASSERT_EQ(panel.createWindow(100, 50, 250, 200, 3000, m_frame, WS_VISIBLE, 0), 1);
    panel.updateResult();
    const CShot shot = Shot();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const RECT box = OnScreen(panel.getBox(i));
        const RECT first = OnScreen(panel.getBox(0));
        // Positions are relative to LED 0: LED 3 sits 100 to the right and 20 down, LED 5 100 to
        // the right and 40 down.
        EXPECT_EQ(box.left - first.left, (i % 2) * 100);
        EXPECT_EQ(box.top - first.top, (i / 2) * 20);
        // The band's left end, clear of the centred label.
        const RECT band{box.left + 2, box.top + 2, box.left + 10, box.top + 18};
        // The band is 8 by 16 pixels, and a single pixel of another colour fails the check.
        EXPECT_EQ(shot.countOther(band, rgbOf(leds[i].colour)), 0);
        EXPECT_EQ(shot.countOther(RECT{box.left, box.top, box.right, box.top + 1}, rgbOf(PIXEL_black)), 0)
            << "the outline";
    }
    panel.destroyWindow(0);
}

TEST_F(LoopPagesScreen, ATapOnTheToolBoxsLoopUpOpensTheDs3LoopBox)
{
    CFeacSetup page(0);
    ASSERT_EQ(page.createWindow(0, 0, 600, 420, CFeacSetup::PAGE_ID, m_frame, WS_VISIBLE, 0), 1);
    std::unique_ptr<CToolBox> tools(page.allocToolBox());
    ASSERT_EQ(tools->createWindow(600, 0, 200, 420, 778, m_frame, WS_VISIBLE, 0), 1);
    tools->resetContent(-1);
    kit_test_pump();
    CWnd* up = tools->getChild(CFeacSetup::LOOP_UP_ID);
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isWindowVisible(0));
    const RECT rc = OnScreen(up);
    // The tap goes to the middle of the button in screen coordinates, through the input path and
    // not by calling onCommand, so hit testing is covered too.
    ASSERT_TRUE(m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                   std::to_string((rc.top + rc.bottom) / 2),
                               MSG_LBUTTONUP));
    kit_test_pump();
    // The cast gives null both when no dialog has that ID and when it is of another class, so one
    // assertion covers both.
    auto* box = dynamic_cast<CWexaDs3LoopDetailsBox*>(m_frame->getPopupDialog(CFeacSetup::LOOP_UP_DIALOG_ID));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isUp());
    // Comparing the whole list also rules out a stop, a down start or a second up start.
    EXPECT_EQ(m_loop->Fired(), std::vector<CStatusEvent*>{(*m_loop)[0].ds3UpStart.get()});
    tools->destroyWindow(0);
    page.destroyWindow(0);
}

}  // namespace

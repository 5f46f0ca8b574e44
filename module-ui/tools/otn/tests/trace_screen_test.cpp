// The trace and TCM pages on the frame-buffer program, by screenshot
// regions: the RX OTU sheet's received SAPI and DAPI boxes red while the
// mismatch holds and the User box white, a tap on Copy through the
// program's control line, and a monitored TCM level's rows with a non-zero
// count in the alarm colour.
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/tools/otn/tests/support/TraceObjects.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using otntest::CTraceObjects;

// Each test writes the port objects, opens a page by its id, walks to a sheet and counts pixels in
// boxes worked out from the widgets themselves, so no screen position is fixed in a test. Members
// are built in the order they are declared and m_trace is given m_objects, so m_objects must stay
// above it.
class TraceScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = static_cast<otntest::COtnFrame*>(fwtest::openFrame(m_dir.Path(), new otntest::COtnFrame));
        ASSERT_NE(m_frame, nullptr);
        m_objects.SetLines(0, true, true);
    }
    void TearDown() override
    {
        // A fatal failure in SetUp skips the test body but not TearDown, so the frame may still be
        // null here.
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    // Returns the page that index -1 of page stack 0 gives after the jump, or null without a
    // stack; the callers' dynamic_cast passes a null on to their ASSERT_NE.
    CMainPage* OpenPage(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? stack->getPageByIndex(-1) : nullptr;
    }
    // Changes the tab by sending the control its own notification instead of a tap: the entry with
    // order number 1 is sent as 3001. The sheet is asked for after the pump, when the change has
    // been handled.
    static CGuiTabSheet* Select(CTabSheetTabCtrl& tabs, CTabSheetTabCtrl::CTabParameter* entry)
    {
        tabs.onTabChangeNotify(3000 + entry->getOrderNumber(), 0);
        kit_test_pump();
        return entry->getTabSheet();
    }
    CShot Shot()
    {
        // Pending messages are handled first, so that the picture shows what the last step
        // changed. The check below is an EXPECT because a fatal assertion cannot stand in a
        // function that returns a value.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // A widget's value box on the screen, a pixel inside its frame.
    static RECT ValueBox(CGuiResult* w, int rightInset)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        // The box starts right of the label. With a client area of 200 by 20, a label 80 wide and
        // an inset of 3, it runs from (82, 2) to (197, 18), 115 by 16 pixels, before both corners
        // are moved to screen coordinates.
        int x = w->getLabelWidth() + 2, y = rc.top + 2;
        int r = rc.right - rightInset, b = rc.bottom - 2;
        ClientToScreen(w->getHwnd(), &x, &y);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{x, y, r, b};
    }
    static int Area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    otntest::COtnObjects m_objects;
    CTraceObjects m_trace{m_objects};
    otntest::COtnFrame* m_frame = nullptr;
};

TEST_F(TraceScreen, TheReceivedRowsAreRedWhileTheMismatchHoldsAndCopyIsTapped)
{
    // The received texts differ from each other, so the copied text checked later can only have
    // come from the SAPI row.
    CTraceObjects::SetText(m_objects.port[0].rxTrace[0][0].get(), "SCREEN-SAPI");
    CTraceObjects::SetText(m_objects.port[0].rxTrace[0][1].get(), "SCREEN-DAPI");
    CTraceObjects::SetText(m_objects.port[0].rxTrace[0][2].get(), "SCREEN-USER");
    CTraceObjects::SetText(m_trace.port[0].expected[0][0].get(), "OTHER");
    // The mismatch flag is written by hand, and it is cleared by hand further down.
    m_trace.port[0].timCur[0]->Write(true, 0);
    m_trace.port[0].timCur[0]->Validate(0);
    auto* page = dynamic_cast<COtnTraceSetup*>(OpenPage(42004));
    ASSERT_NE(page, nullptr);
    // The tabs are nested: entry 1 of the page's tab is itself a tab control, and its entry 0
    // holds the sheet with the result rows.
    auto* rx = dynamic_cast<COtnTraceByteTab*>(Select(*page->getTab(), page->getTab()->getEntry(1)));
    ASSERT_NE(rx, nullptr);
    auto* sheet = dynamic_cast<COtnTraceSheet*>(Select(*rx, rx->getEntry(0)));
    ASSERT_NE(sheet, nullptr);
    COtnTraceResultGrid& grid = sheet->getResultGrid();
    auto* sapi = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(grid.getRow(0));
    auto* dapi = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(grid.getRow(1));
    auto* user = static_cast<CGuiResult*>(grid.getRow(2));
    ASSERT_TRUE(sapi && dapi && user);

    CShot shot = Shot();
    for (CGuiResult* w : {static_cast<CGuiResult*>(sapi), static_cast<CGuiResult*>(dapi)}) {
        SCOPED_TRACE(w->getTitle());
        // countOther counts the pixels that are not of the given colour. In a box of 115 by 16, or
        // 1840 pixels, fewer than 460 may differ from red, yet more than 10 must, or the box would
        // be red with no text in it.
        const RECT box = ValueBox(w, 3);
        // The text's ink aside, the box is red.
        EXPECT_LT(shot.countOther(box, rgbOf(PIXEL_red)), Area(box) / 4);
        EXPECT_GT(shot.countOther(box, rgbOf(PIXEL_red)), 10) << "the trace's ink";
    }
    const RECT userBox = ValueBox(user, 3);
    // A count equal to the whole area means that not one pixel is red.
    EXPECT_EQ(shot.countOther(userBox, rgbOf(PIXEL_red)), Area(userBox)) << "no red in the User box";

    // The Copy button, tapped on the screen: the received SAPI is expected now.
    RECT button{0, 0, 0, 0};
    sapi->getButton()->getClientRect(&button);
    // The tap aims at the middle of the button, turned from client to screen coordinates because
    // the input line works on the screen.
    int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    ClientToScreen(sapi->getButton()->getHwnd(), &x, &y);
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    kit_test_pump();
    EXPECT_EQ(CTraceObjects::Text(m_trace.port[0].expected[0][0].get()), "SCREEN-SAPI");

    // The mismatch gone, the boxes are white again at the next tick.
    m_trace.port[0].timCur[0]->Write(false, 0);
    // The refresh is called directly, so the test need not wait for a timer. The earlier shot is
    // stale from here and must be taken again.
    grid.updateResult();
    shot = Shot();
    const RECT box = ValueBox(sapi, 3);
    EXPECT_EQ(shot.countOther(box, rgbOf(PIXEL_red)), Area(box));
}

TEST_F(TraceScreen, AMonitoredTcmLevelShowsItsRowsAndANonZeroCountInTheAlarmColour)
{
    CTraceObjects::Set(m_trace.port[0].enable[0].get(), true);
    // Every count of the level starts as a valid zero, so the 7 written below is the only one that
    // can call for the alarm colour.
    for (auto& count : m_trace.port[0].counts[0]) {
        count->Write(0u, 0);
        count->Validate(0);
    }
    m_trace.port[0].counts[0][0]->Write(7u, 0);  // LTC
    for (int e = 0; e < 2; ++e) {
        m_trace.port[0].errors[0][e]->Write(uint64_t{0}, 0);
        m_trace.port[0].errors[0][e]->Validate(0);
        m_trace.port[0].rates[0][e]->Write(0.0f, 0);
        m_trace.port[0].rates[0][e]->Validate(0);
    }
    auto* page = dynamic_cast<COtnTcmSetup*>(OpenPage(42008));
    ASSERT_NE(page, nullptr);
    // The sheet that is current when the page opens is used, with no tab change before it.
    auto* sheet = dynamic_cast<COtnTcmSheet*>(page->getTab()->getCurrent()->getTabSheet());
    ASSERT_NE(sheet, nullptr);
    COtnTcmResultsGrid& grid = sheet->getResultsGrid();
    for (int i = 0; i < COtnTcmResultsGrid::ROWS; ++i)
        ASSERT_TRUE(grid.isCreated(i)) << i;
    const CShot shot = Shot();
    auto* ltc = static_cast<CGuiResult*>(grid.getCounter(0, 0));
    auto* ais = static_cast<CGuiResult*>(grid.getCounter(0, 1));
    const RECT ltcBox = ValueBox(ltc, 3);
    const RECT aisBox = ValueBox(ais, 3);
    EXPECT_LT(shot.countOther(ltcBox, rgbOf(PIXEL_red)), Area(ltcBox) / 4) << "7 in the alarm colour";
    EXPECT_EQ(shot.countOther(aisBox, rgbOf(PIXEL_red)), Area(aisBox)) << "0 not";
    // A box with no red could also be an empty one; some pixel other than white shows that the 0
    // was drawn.
    EXPECT_GT(shot.countOther(aisBox, rgbOf(PIXEL_lightwhite)), 0) << "the 0's ink";
}

}  // namespace

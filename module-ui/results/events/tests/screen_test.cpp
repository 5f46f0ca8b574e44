// The event log on the frame-buffer program: the header band black with its
// texts, the rows of events inked and the empty rows white; a tap through
// the program's control FIFO on row 2 opens "Event Details" over the list,
// and a tap on its OK button closes it.
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/results/events/CDetailsBox.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/results/events/tests/support/EventsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using guitest::SRgb;
using namespace eventstest;

// Checks the event log by its pixels and by real input: the fixture opens a frame with a page,
// puts three events in the log and lets the store take them over, and the test creates the sheet
// on that page. Shot() handles pending messages and then copies the screen, and the checks count
// pixels that differ from a background colour inside given rectangles. Taps need screen
// coordinates, so client positions go through OnScreen() or ClientToScreen() first. TearDown()
// takes things apart from the inside out: boxes, sheet, page, frame.
class EventsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41113, m_frame, WS_VISIBLE, 0));
        m_startTime.Write(static_cast<uint32_t>(utc(2026, 12, 16, 12, 0, 0)), 0);
        m_trigger.begin();
        ASSERT_TRUE(m_log.Add(new CEventStartStop(0, 0, true)));
        // The loss of signal begins at tick 30 and lasts 20 ticks, so 3.0 s after the start for
        // 2.0 s. It is the second event and thus the row the test taps.
        ASSERT_TRUE(m_log.Add(new CEventAlarm(100, 30, 20)));
        ASSERT_TRUE(m_log.Add(new CUint32Event(801, 125, 5)));
        // The sheet reads from the store, not from the log, so the events have to be moved over
        // before a sheet is made.
        m_store.updateData();
    }
    // Also runs after an ASSERT in SetUp() has failed, hence the checks of m_frame and m_page.
    void TearDown() override
    {
        // A test that stopped early may leave a box open. endDialog() needs the pump after it
        // before the next lookup can come back empty.
        if (m_frame)
            while (CDialog* box = m_frame->getPopupDialog(CEventSheet::DETAILS_ID)) {
                box->endDialog(1, 1);
                kit_test_pump();
            }
        // The sheet is a child of the page, so it goes before its parent's window is destroyed.
        m_sheet.reset();
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // ClientToScreen() converts one point at a time, so both corners are passed through it.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    bool Tap(int x, int y)
    {
        return m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }

    CUtcZone m_zone;
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
    CManualTrigger m_trigger;
    CEventLog m_log;
    // The store keeps pointers to the trigger and the log, so both are declared above it and
    // outlive it; the sheet below depends on the store in the same way.
    CEventStore m_store{5000, &m_trigger, &m_log};
    CUint32Result m_startTime{nullptr, "STIM:CNT", true};
    std::unique_ptr<CEventSheet> m_sheet;
};

TEST_F(EventsScreen, TheListAndATapOnRowTwoThatOpensTheDetailsWhichOkCloses)
{
    m_sheet = std::make_unique<CEventSheet>(0, &m_store, &m_startTime);
    ASSERT_EQ(1, m_sheet->createWindow(0, 0, 600, 380, 207, m_page.get(), WS_VISIBLE, 0));
    const RECT list = OnScreen(m_sheet.get());
    const int L = list.left, T = list.top, R = list.right;
    const CShot shot = Shot();

    const SRgb black = rgbOf(PIXEL_black), white = rgbOf(PIXEL_lightwhite);
    const RECT header{L + 1, T + 1, R, T + 29};
    const int headerInk = shot.countOther(header, black);
    EXPECT_GT(headerInk, 40) << "the header texts";
    // An upper limit of a quarter of the band: for a list 600 wide, 600 * 28 / 4 = 4200 pixels. A
    // band of another colour would pass the lower limit but not this one.
    EXPECT_LT(headerInk, (R - L) * 28 / 4) << "on a black band";
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Rows are 30 pixels high below a 30 pixel header. Row index 1 spans T+60 to T+90, and the
        // rectangle T+62 to T+88 stays clear of the grid lines.
        const RECT type{L + 102, T + 32 + 30 * row, L + 200, T + 58 + 30 * row};
        const RECT start{L + 203, T + 32 + 30 * row, L + 397, T + 58 + 30 * row};
        EXPECT_GT(shot.countOther(type, white), 10) << "the type";
        EXPECT_GT(shot.countOther(start, white), 40) << "the start time";
    }
    EXPECT_EQ(0, shot.countOther(RECT{L + 102, T + 122, L + 200, T + 149}, white)) << "row 4 holds no event";
    EXPECT_EQ(0, shot.countOther(RECT{L + 203, T + 122, L + 398, T + 149}, white));
    EXPECT_GT(shot.countOther(RECT{L + 1, T + 121, L + 99, T + 149}, white), 5) << "but its number";

    // 30 for the header, 30 for the first row and 15 for half of the second: the middle of row 2.
    ASSERT_TRUE(Tap((L + R) / 2, T + 30 + 30 + 15));
    CDialog* box = m_frame->getPopupDialog(CEventSheet::DETAILS_ID);
    ASSERT_NE(nullptr, box);
    auto* details = dynamic_cast<CDetailsBox*>(box);
    ASSERT_NE(nullptr, details);
    EXPECT_STREQ("Event Details", details->getName());
    // Value 2 is the type; "LOS" shows that the tap reached the second event and not a neighbour.
    EXPECT_STREQ("LOS", details->getValue(2));
    const CShot open = Shot();
    const RECT client = OnScreen(box);
    EXPECT_GT(open.countOther(RECT{client.left + 2, client.top + 2, client.left + 98, client.top + 118},
                              rgbOf(PIXEL_lightgray)),
              20)
        << "the labels on their grey column";

    CWnd* ok = box->getChild(CDetailsBox::ID_OK);
    ASSERT_NE(nullptr, ok);
    RECT button{0, 0, 0, 0};
    // The rectangle comes in the box's client coordinates, so the centre is converted with the
    // box's window handle, not the button's.
    ok->getWindowRect(&button);
    int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    ClientToScreen(box->getHwnd(), &x, &y);
    ASSERT_TRUE(Tap(x, y));
    kit_test_pump();
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(CEventSheet::DETAILS_ID)) << "OK closes it";
}

}  // namespace

// Ticker tape: the cells a row marks for each kind of event, zoom and paging,
// an alarm still open, a store emptied and refilled between two reads, and
// the red runs and axis of a drawn tape.
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CTickerTapeSheet.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace widgetstest;

namespace {

// Event times, row starts and zooms here count tenths of a second, while m_elapsed counts whole
// seconds. With zoom 10, cell = (time - start) / 10, so 2.5 s falls in cell 2.
constexpr int32_t kLos = 7, kBip = 9;

CEvent* startEvent(int32_t id, uint32_t time)
{
    return new CEventStartStop(id, time, true);
}
CEvent* stopEvent(int32_t id, uint32_t time)
{
    return new CEventStartStop(id, time, false);
}

// The marked cells of a row, as "first-last" runs.
std::string runs(const CTickerTapeRow& row)
{
    // The scan goes left to right and joins neighbouring marks, so two events that touch come out
    // as one run. Marks on cells 60, 61, 70 and 71 give "60-61 70-71"; an unmarked row gives an
    // empty string.
    std::string out;
    for (int c = 0; c < CTickerTapeRow::CELLS;) {
        if (!row.isMarked(c)) {
            ++c;
            continue;
        }
        const int first = c;
        // The bound is tested before isMarked(), so a run that reaches the last cell ends there
        // without asking for a cell past the row.
        while (c < CTickerTapeRow::CELLS && row.isMarked(c))
            ++c;
        out += (out.empty() ? "" : " ") + std::to_string(first) + "-" + std::to_string(c - 1);
    }
    return out;
}

// Trigger, log, store, rows and sheet are real objects here. Events go into m_log,
// m_store.updateData() takes them over, and m_sheet.updateResult() lets the rows mark their cells.
// Tests that check cells alone need no window; show() is for those that depend on messages or
// pixels.
class TickerTapeTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Elapsed time starts as a written zero, so a test that pages or reads before its own
        // Write() works from a known value.
        m_elapsed.Write(0, 0);
        m_rows[0] = &m_los;
        m_rows[1] = &m_bip;
        m_sheet.SetRows(m_rows, 2);
    }
    void TearDown() override
    {
        // This also runs for tests that made no window or have already destroyed it. The sheet is
        // a child of m_frame, so its window goes before the base fixture's teardown.
        m_sheet.destroyWindow(0);
        FrameFixture::TearDown();
    }
    // A new measurement in the store with these events after its start.
    void measure(std::initializer_list<CEvent*> events)
    {
        // begin() comes before the first Add(). A test that calls measure() twice relies on the
        // second call leaving none of the first call's events in the store.
        m_trigger.begin();
        // Index 0 at time 0 stands for the start of the measurement, so a store filled here holds
        // one entry more than the list passed in. A failed ASSERT leaves this helper but not the
        // calling test.
        ASSERT_TRUE(m_log.Add(startEvent(0, 0)));
        add(events);
    }
    void add(std::initializer_list<CEvent*> events)
    {
        for (CEvent* e : events)
            ASSERT_TRUE(m_log.Add(e));
        // The store is updated once after the whole list, so the sheet meets the events as one
        // batch. The events are handed to the log and not deleted here, unlike those in the table
        // test.
        m_store.updateData();
    }
    void show()
    {
        // 520 pixels hold the usual 60-pixel caption column and 450 cells of one pixel each.
        ASSERT_EQ(1, m_sheet.createWindow(0, 0, 520, 120, 60, m_frame, WS_VISIBLE, 0));
        pump();
    }

    // Members are built in this order and destroyed in reverse: the store needs the trigger and
    // log, the rows need the store, and the sheet needs the store and both results. Moving one
    // above what it refers to would break that.
    CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{5000, &m_trigger, &m_log};
    CResultManager m_results;
    CUint32Result m_start{&m_results, "STIM:CNT", true};
    CUint32Result m_elapsed{&m_results, "ETIM:CNT", true};
    CTickerTapeRow m_los{"LOS", &m_store, kLos, nullptr};
    CTickerTapeRow m_bip{"B1", &m_store, kBip, nullptr};
    CTickerTapeRow* m_rows[2];
    CTickerTapeSheet m_sheet{"SDH", &m_store, &m_start, &m_elapsed};
};

TEST_F(TickerTapeTest, EachKindOfEventMarksItsCells)
{
    // Each case feeds one event straight to a fresh row. The last cell is end / zoom: an alarm
    // from 25 lasting 37 ends at 62, so cells 2 to 6. A CUint32Event covers one second whatever
    // its value, so 25 to 35 marks 2-3. With start 100, an alarm from 50 to 130 is clipped on the
    // left to 0-3. At 600 per cell, 1300 to 2500 gives 2-4. changed says whether the event marked
    // anything.
    struct SCase {
        const char* what;
        int zoom, start;
        CEvent* event;
        bool changed;
        const char* cells;
    } cases[] = {
        {"an alarm from 2.5 s lasting 3.7 s", 10, 0, new CEventAlarm(kLos, 25, 37), true, "2-6"},
        {"an error second at 2.5 s", 10, 0, new CUint32Event(kLos, 25, 4), true, "2-3"},
        {"an alarm ended before the window", 10, 100, new CEventAlarm(kLos, 20, 50), false, ""},
        {"an alarm begun before the window, ending inside", 10, 100, new CEventAlarm(kLos, 50, 80), true, "0-3"},
        {"an error second at the window's end", 10, 0, new CUint32Event(kLos, 4495, 1), true, "449-449"},
        {"an alarm past the window is cut", 10, 0, new CEventAlarm(kLos, 4400, 900), true, "440-449"},
        {"a minute per cell", 600, 0, new CEventAlarm(kLos, 1300, 1200), true, "2-4"},
        {"an open alarm marks nothing yet", 10, 0, startEvent(kLos, 25), false, ""},
        {"a stop without its start marks nothing", 10, 0, stopEvent(kLos, 25), false, ""},
    };
    for (SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row has no store, so its marks can come from the passed event alone.
        CTickerTapeRow row("LOS", nullptr, kLos, nullptr);
        row.setZoom(c.zoom);
        row.setStart(c.start);
        EXPECT_EQ(c.changed, row.updateResult(c.event, 3));
        EXPECT_EQ(c.cells, runs(row));
        // The row does not take the event over. The checks above are EXPECTs, so the loop reaches
        // this delete even when one fails.
        delete c.event;
    }
}

TEST_F(TickerTapeTest, TheSheetGivesEachRowItsOwnEventsAndNeverTheMeasurementStart)
{
    CTickerTapeRow start0("start", &m_store, 0, nullptr);
    CTickerTapeRow* rows[] = {&m_los, &m_bip, &start0};
    m_sheet.SetRows(rows, 3);
    // Index 99 belongs to no row and must leave all three untouched.
    measure({new CEventAlarm(kLos, 25, 37), new CUint32Event(kBip, 40, 2), new CUint32Event(99, 60, 1)});
    m_elapsed.Write(9, 0);
    m_sheet.updateResult();
    EXPECT_EQ("2-6", runs(m_los));
    EXPECT_EQ("4-5", runs(m_bip));
    EXPECT_EQ("", runs(start0)) << "index 0 is the measurement's start";
    // start0 and the local array end with this test while the sheet lives on into TearDown(), so
    // the fixture's own rows are put back.
    m_sheet.SetRows(m_rows, 2);
}

TEST_F(TickerTapeTest, AnOpenAlarmGrowsToNowAndStopsAtItsRealEnd)
{
    measure({startEvent(kLos, 20)});
    m_elapsed.Write(5, 0);
    // With no stop event the alarm is drawn up to the elapsed time: 5 s is 50 tenths, hence cell
    // 5, and the next read at 6 s extends it to cell 6.
    m_sheet.updateResult();
    EXPECT_EQ("2-5", runs(m_los));
    m_elapsed.Write(6, 0);
    m_sheet.updateResult();
    EXPECT_EQ("2-6", runs(m_los));
    // The stop at 62 fixes the length at 42 tenths, ending in cell 6. The read at 12 s would show
    // 2-12 if the row still treated the alarm as open.
    add({stopEvent(kLos, 62)});
    m_elapsed.Write(7, 0);
    m_sheet.updateResult();
    m_elapsed.Write(12, 0);
    m_sheet.updateResult();
    EXPECT_EQ("2-6", runs(m_los)) << "the store's duration ends it";
}

TEST_F(TickerTapeTest, ZoomRunsFromASecondToAnHourPerCell)
{
    // At 36000 tenths the alarm lies at cell 3600 for zoom 10, beyond the 450 cells. It comes into
    // view at 36000 / 600 = 60 and moves to cell 1 at 36000 per cell. No updateResult() is called:
    // zooming itself reads the store again.
    measure({new CEventAlarm(kLos, 36000, 10)});
    EXPECT_EQ(10, m_sheet.getZoom());
    m_sheet.zoomIn();
    EXPECT_EQ(10, m_sheet.getZoom()) << "a second is the finest";
    m_sheet.zoomOut();
    EXPECT_EQ(600, m_sheet.getZoom());
    EXPECT_EQ("60-60", runs(m_los)) << "read again at the new zoom";
    m_sheet.zoomOut();
    EXPECT_EQ(36000, m_sheet.getZoom());
    EXPECT_EQ(36000, m_los.getZoom());
    EXPECT_EQ("1-1", runs(m_los));
    m_sheet.zoomOut();
    EXPECT_EQ(36000, m_sheet.getZoom()) << "an hour is the coarsest";
    m_sheet.zoomIn();
    EXPECT_EQ(600, m_sheet.getZoom());
}

TEST_F(TickerTapeTest, PagingStaysBetweenZeroAndTheElapsedTime)
{
    measure({});
    m_sheet.onCommand(CTickerTapeSheet::ID_BACK, 0, nullptr);
    EXPECT_EQ(0, m_sheet.getStart());
    // A page is 450 cells of 10 tenths, so 4500. Going back from 100 would give -4400 and is held
    // at 0.
    m_sheet.setStart(100);
    m_sheet.onCommand(CTickerTapeSheet::ID_BACK, 0, nullptr);
    EXPECT_EQ(0, m_sheet.getStart()) << "not -4400";

    // 30 s is 300 tenths, less than a page, so the step forward stops at 300 and a second one
    // changes nothing. With 10000 s elapsed the full page fits: 300 + 4500 = 4800.
    m_elapsed.Write(30, 0);
    m_sheet.onCommand(CTickerTapeSheet::ID_FORWARD, 0, nullptr);
    EXPECT_EQ(300, m_sheet.getStart()) << "at most the elapsed time";
    m_sheet.onCommand(CTickerTapeSheet::ID_FORWARD, 0, nullptr);
    EXPECT_EQ(300, m_sheet.getStart());
    m_elapsed.Write(10000, 0);
    m_sheet.onCommand(CTickerTapeSheet::ID_FORWARD, 0, nullptr);
    EXPECT_EQ(4800, m_sheet.getStart()) << "one window on";
    EXPECT_EQ(4800, m_los.getStart());
    // The second argument is the notification code; a value other than 0 must not page.
    m_sheet.onCommand(CTickerTapeSheet::ID_FORWARD, 1, nullptr);
    EXPECT_EQ(4800, m_sheet.getStart()) << "only a click counts";
}

TEST_F(TickerTapeTest, AStoreClearedAndRefilledBetweenTwoReadsStartsTheTapeAgain)
{
    show();
    measure({new CEventAlarm(kLos, 10, 20), new CUint32Event(kBip, 30, 1), new CUint32Event(kBip, 50, 1),
             new CUint32Event(kBip, 70, 1)});
    m_elapsed.Write(9, 0);
    // The three kBip seconds mark 3-4, 5-6 and 7-8, which join into 3-8.
    m_sheet.updateResult();
    EXPECT_EQ("1-3", runs(m_los));
    EXPECT_EQ("3-8", runs(m_bip));

    // A new measurement with more events than the old one before the next read.
    measure({new CUint32Event(kBip, 200, 1), new CUint32Event(kBip, 220, 1), new CUint32Event(kBip, 240, 1),
             new CUint32Event(kBip, 260, 1), new CUint32Event(kLos, 300, 1)});
    // The pump delivers the store's notice to the sheet's window. The count alone would not show
    // the change: it grew from five entries to six, as if events had merely been added.
    pump();
    m_sheet.updateResult();
    EXPECT_EQ("30-31", runs(m_los));
    EXPECT_EQ("20-27", runs(m_bip));

    // The tab is left: without a window the store's notice reaches no one.
    m_sheet.destroyWindow(0);
    measure({new CUint32Event(kLos, 500, 1), new CUint32Event(kBip, 600, 1), new CUint32Event(99, 610, 1),
             new CUint32Event(99, 620, 1), new CUint32Event(99, 630, 1), new CUint32Event(kBip, 700, 1)});
    pump();
    show();
    // Now the sheet has to find out by itself that the store was refilled. Going on after the six
    // entries already read would give it just the seventh, the kBip second at 700, and the LOS row
    // would miss 50-51.
    m_sheet.updateResult();
    EXPECT_EQ("50-51", runs(m_los));
    EXPECT_EQ("60-61 70-71", runs(m_bip));
}

TEST_F(TickerTapeTest, TheTapeDrawsRedRunsRightOfItsCaption)
{
    measure({new CEventAlarm(kLos, 25, 37)});
    show();
    m_elapsed.Write(9, 0);
    m_sheet.updateResult();
    // The pump handles the pending paints before pixels are read back.
    pump();
    CDC dc(&m_los, 0);
    const HDC hdc = dc.getClientDC();
    EXPECT_EQ(PIXEL_lightgray, GetPixel(hdc, 30, 10)) << "caption column";
    // Cells are one pixel wide and start at 60, so the run 2-6 covers x 62 to 66, and 61 and 67
    // must stay free.
    EXPECT_EQ(PIXEL_red, GetPixel(hdc, 62, 10));
    EXPECT_EQ(PIXEL_red, GetPixel(hdc, 66, 10));
    EXPECT_NE(PIXEL_red, GetPixel(hdc, 67, 10));
    EXPECT_NE(PIXEL_red, GetPixel(hdc, 61, 10));
    EXPECT_NE(PIXEL_red, GetPixel(hdc, 62, 1)) << "two pixels free at the top";
    EXPECT_EQ(PIXEL_black, GetPixel(hdc, 200, 19)) << "the line along the bottom";
}

// A caption wider than the 60-pixel column in the rows' font widens the
// column of every row of the tape, with a pixel clear on each side of its
// box; the cells and the time axis move right with it.
TEST_F(TickerTapeTest, ALongCaptionWidensTheColumnOfEveryRow)
{
    // The alarm starts at 0 so that cell 0 is red and marks exactly where the cells begin. The
    // long caption sits on the other row, which shows that m_los takes the shared width.
    CTickerTapeRow wide{"140M FAS", &m_store, kBip, nullptr};
    CTickerTapeRow* rows[] = {&m_los, &wide};
    m_sheet.SetRows(rows, 2);
    measure({new CEventAlarm(kLos, 0, 37)});
    show();
    m_elapsed.Write(9, 0);
    m_sheet.updateResult();
    pump();
    CDC dc(&m_los, 0);
    const HDC hdc = dc.getClientDC();
    SIZE size{0, 0};
    GetTextExtent(hdc, "140M FAS", -1, &size);
    // If the font made this caption fit the usual column, the checks below would prove nothing, so
    // the test stops here.
    ASSERT_GT(size.cx + 4, CTickerTapeRow::LABEL_WIDTH) << "wider than the usual column";
    const int w = static_cast<int>(size.cx) + 4;
    EXPECT_EQ(w, m_los.getLabelWidth());
    EXPECT_EQ(w, wide.getLabelWidth());
    EXPECT_EQ(PIXEL_lightgray, GetPixel(hdc, w - 1, 10)) << "caption column";
    EXPECT_EQ(PIXEL_red, GetPixel(hdc, w, 10)) << "cell 0";
    // The old start of the cells now lies inside the wider caption column.
    EXPECT_NE(PIXEL_red, GetPixel(hdc, CTickerTapeRow::LABEL_WIDTH, 10));
    // The row wide is local, so the window goes and the fixture's rows return before it leaves
    // scope.
    m_sheet.destroyWindow(0);
    m_sheet.SetRows(m_rows, 2);
}

TEST_F(TickerTapeTest, AForgottenRowSlotIsReported)
{
    // g_EvilRow is the placeholder that marks a slot nobody filled; SetRows() recognises it and
    // reports on standard output, so the capture has to begin before the call.
    CTickerTapeRow* rows[] = {&m_los, &CTickerTapeSheet::g_EvilRow};
    testing::internal::CaptureStdout();
    m_sheet.SetRows(rows, 2);
    EXPECT_EQ("ERROR Evil Row detected!!!!!!\n", testing::internal::GetCapturedStdout());
    m_sheet.SetRows(m_rows, 2);
}

}  // namespace

// The event log sheet on the kit's memory screen: nine events a page under
// the selector, the newest page followed only from the last page, the store's
// clear, a failed copy, no repaint of an unchanged shorter page; the cells of
// every event type in both namings; taps that open the details box with its
// rows per type, OK that closes it, and a box that cannot be shown.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/results/events/CDetailsBox.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/results/events/tests/support/EventsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace eventstest;

// Drives the sheet without a real screen or real time: events go into the log, tick() moves the
// manual clock by one timer period, and the sheet then takes what is new and redraws. The tests
// read the result through the selector's page and size, the row numbers and the cell texts. Page
// changes and taps call the sheet's handlers directly, and the pump afterwards lets the posted
// work finish. begin() itself adds the "Start" event, so a test holds one event more than it adds.
// Expected clock texts are built by clock(), independently of the formatter under test.
constexpr int32_t kLos = 100, kOof = 202, kBit = 801, kOtuFas = 1309;

// Records the popups its boxes close with.
class CWatchedSheet : public CEventSheet {
public:
    using CEventSheet::CEventSheet;
    // Notes the id and result first, then hands on to the base class so that the sheet's own
    // handling still takes place.
    int onPopupClosed(int id, int result) override
    {
        closed.push_back(std::to_string(id) + " " + std::to_string(result));
        return CEventSheet::onPopupClosed(id, result);
    }
    std::vector<std::string> closed;
};

class EventSheet : public EventsFrame {
protected:
    void SetUp() override
    {
        EventsFrame::SetUp();
        m_startTime.Write(static_cast<uint32_t>(utc(2026, 12, 16, 12, 0, 0)), 0);
    }
    void TearDown() override
    {
        // Boxes report their closing to the sheet, so they must be gone before the sheet is
        // deleted.
        closeBoxes();
        delete m_sheet;
        EventsFrame::TearDown();
    }
    // m_sheet holds one sheet at a time; a test that calls this twice has to delete the first one
    // itself.
    CWatchedSheet* make()
    {
        m_sheet = new CWatchedSheet(0, &m_store, &m_startTime);
        EXPECT_EQ(1, m_sheet->createWindow(0, 0, 600, 380, 207, m_frame, WS_VISIBLE, 0));
        pump();
        return m_sheet;
    }
    // One period of the sheet's timer on the manual clock.
    void tick()
    {
        kit_test_advance_ticks(50);
        pump();
    }
    int page()
    {
        int index = -1;
        m_sheet->getSelector()->getCurIndex(&index);
        return index;
    }
    int pages()
    {
        int size = -1;
        m_sheet->getSelector()->getSize(&size);
        return size;
    }
    // The selector stepped to a page, as a tap on its arrows does.
    void choose(int index)
    {
        // The tests send the selection change themselves after setting the index, because it is
        // the command that makes the sheet load the page.
        m_sheet->getSelector()->setCurIndex(index);
        m_sheet->onCommand(CEventSheet::SELECTOR_ID, VHSN_SELCHANGED, nullptr);
        pump();
    }
    std::vector<int> numbers()
    {
        std::vector<int> n;
        for (int i = 0; i < CEventSheet::ROWS; ++i)
            n.push_back(m_sheet->getRowNumber(i));
        return n;
    }
    static std::vector<int> from(int first)
    {
        std::vector<int> n;
        for (int i = 0; i < CEventSheet::ROWS; ++i)
            n.push_back(first + i);
        return n;
    }
    std::vector<std::string> column(int cell)
    {
        std::vector<std::string> c;
        for (int i = 0; i < CEventSheet::ROWS; ++i)
            c.push_back(m_sheet->getCellText(i, cell));
        return c;
    }
    int filledRows()
    {
        int n = 0;
        // Counts rows by their type text. An event whose id has no name still counts, as it reads
        // "Unknown".
        for (const std::string& t : column(CEventSheet::CELL_TYPE))
            n += !t.empty();
        return n;
    }
    // A tap in the sheet, in its client coordinates.
    void tap(int x, int y)
    {
        m_sheet->onLeftButtonDown(0, x, y);
        pump();
    }
    // The middle of a row in client pixels: row 0 gives 45, row 1 gives 75 and row 8 gives 285.
    static int rowY(int row) { return 30 + 30 * row + 15; }
    // Null both when no popup has the id and when the popup is of another class.
    CDetailsBox* box() { return dynamic_cast<CDetailsBox*>(m_frame->getPopupDialog(CEventSheet::DETAILS_ID)); }
    int popups() { return m_frame->getPageStack(0)->getDialogNumber(); }
    void closeBoxes()
    {
        while (CDetailsBox* b = box()) {
            b->onCommand(CDetailsBox::ID_OK, 0, nullptr);
            pump();
        }
    }
    // Without frameMillis the last digit is the tick: clock(125) is "26/12/16 12:00:12.5". With it
    // the caller supplies all three digits: clock(125, 550) ends in "12.550". The caller must
    // therefore pass milliseconds that already include the tick.
    std::string clock(uint64_t ticks, int frameMillis = -1)
    {
        const time_t t = utc(2026, 12, 16, 12, 0, 0) + static_cast<time_t>(ticks / 10);
        struct tm parts;
        gmtime_r(&t, &parts);
        char text[64];
        if (frameMillis < 0)
            std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d.%d", parts.tm_year % 100, parts.tm_mon + 1,
                          parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(ticks % 10));
        else
            std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d.%03d", parts.tm_year % 100,
                          parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, frameMillis);
        return text;
    }

    CWatchedSheet* m_sheet = nullptr;
};

TEST_F(EventSheet, AnEmptyStoreIsPageOneOfOneWithTheNumbersOneToNine)
{
    make();
    tick();
    EXPECT_EQ(0, page());
    EXPECT_EQ(1, pages());
    EXPECT_EQ(from(1), numbers());
    EXPECT_EQ(0, filledRows());
    EXPECT_EQ(CEventSheet::SELECTOR_ID, m_sheet->getSelector()->getID());
    RECT place{0, 0, 0, 0};
    m_sheet->getSelector()->getWindowRect(&place);
    // (600 - 240) / 2 = 180 on the left, and 380 - 30 = 350 at the top.
    EXPECT_EQ((RECT{180, 350, 420, 380}), place) << "240 x 30, centred, on the bottom edge";
}

TEST_F(EventSheet, TheTenthEventMovesAUserOnTheLastPageToPageTwo)
{
    begin();
    // The start and eight counts fill the nine rows exactly, so the next event needs a new page.
    addCounts(8);
    make();
    tick();
    EXPECT_EQ(1, pages());
    EXPECT_EQ(9, filledRows());
    EXPECT_EQ("Start", column(CEventSheet::CELL_TYPE)[0]);
    EXPECT_EQ("BIT", column(CEventSheet::CELL_TYPE)[8]);

    addCounts(1, 500);
    tick();
    EXPECT_EQ(2, pages());
    EXPECT_EQ(1, page()) << "the sheet follows the newest page";
    EXPECT_EQ(from(10), numbers());
    EXPECT_EQ(1, filledRows());
    EXPECT_EQ(clock(500), column(CEventSheet::CELL_START)[0]);
    // The index of the last event drawn counts from 0 over the whole store, so the tenth event is
    // 9.
    EXPECT_EQ(9u, m_sheet->getLastDrawn());
}

TEST_F(EventSheet, OnAnEarlierPageTheCountGrowsAndThePageStays)
{
    begin();
    // 27 events fill three pages exactly; one more makes the fourth, whose rows are numbered 28 to
    // 36 with only the first one filled.
    addCounts(26);
    make();
    tick();
    EXPECT_EQ(3, pages());
    EXPECT_EQ(0, page()) << "a new sheet opens on page 1";
    addCounts(1, 900);
    tick();
    EXPECT_EQ(4, pages());
    EXPECT_EQ(0, page());
    EXPECT_EQ(from(1), numbers());
    choose(3);
    EXPECT_EQ(from(28), numbers());
    EXPECT_EQ(1, filledRows());
}

TEST_F(EventSheet, TheStoresClearStartsAgainOnOneEmptyPage)
{
    begin();
    addCounts(12);
    make();
    // Page 2 is shown and holds copies of events when the store clears, so the sheet has to drop
    // both its page and its held events.
    choose(1);
    ASSERT_EQ(1, page());
    ASSERT_NE(nullptr, m_sheet->getHeldEvent(0));
    begin();  // a new measurement: the store clears, then takes the start
    // No tick() here: the return to page 1 and the new start must show without waiting for the
    // timer.
    pump();
    EXPECT_EQ(0, page());
    EXPECT_EQ(1, pages());
    EXPECT_EQ(0u, m_sheet->getLastDrawn());
    EXPECT_EQ(from(1), numbers());
    EXPECT_EQ("Start", column(CEventSheet::CELL_TYPE)[0]);
    EXPECT_EQ(1, filledRows());
}

TEST_F(EventSheet, FiveThousandEventsAreFiveHundredFiftySixPagesAndAFullStoreStays)
{
    begin();
    addCounts(4999);
    ASSERT_EQ(5000u, m_store.getNumberEvents());
    make();
    // 5000 / 9 is 555 full pages and a rest of 5, so 556 pages. The last one has index 555 and
    // starts at 555 * 9 + 1 = 4996.
    EXPECT_EQ(556, pages());
    choose(555);
    tick();
    EXPECT_EQ(from(4996), numbers());
    EXPECT_EQ(5, filledRows());
    // More events than the store accepts must neither add a page nor move the user off the last
    // one.
    addCounts(3, 60000);
    tick();
    EXPECT_EQ(5000u, m_store.getNumberEvents()) << "a full store takes no more";
    EXPECT_EQ(556, pages());
    EXPECT_EQ(555, page());
}

TEST_F(EventSheet, AFailedCopyEndsThePageAtItsRow)
{
    begin();
    addCounts(2);
    // The fourth event cannot be copied. Rows 0 to 2 keep the start and two counts, and the three
    // events behind it stay off the page although the store has them. The last drawn index is then
    // 2.
    add({new CNoCopyEvent(kBit, 700)});
    addCounts(3, 800);
    make();
    tick();
    EXPECT_EQ(3, filledRows());
    for (int i = 3; i < CEventSheet::ROWS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nullptr, m_sheet->getHeldEvent(i));
    }
    EXPECT_EQ(2u, m_sheet->getLastDrawn());
}

TEST_F(EventSheet, BackOnAShorterLastPageNothingIsPaintedAgain)
{
    begin();
    addCounts(11);
    make();
    tick();
    EXPECT_EQ(0, page());
    choose(1);
    EXPECT_EQ(3, filledRows());
    // Tracing begins after choose() has pumped, so the paint caused by the page change itself is
    // not counted.
    kit_test_trace_start();
    for (int i = 0; i < 4; ++i)
        tick();
    KIT_TRACE_ENTRY entry;
    int paints = 0;
    // Only paints of the sheet's own window count; the selector is a window of its own and is left
    // out by the handle.
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        paints += entry.message == MSG_PAINT && entry.hwnd == m_sheet->getHwnd();
    kit_test_trace_stop();
    EXPECT_EQ(0, paints) << "no row changed";

    addCounts(1, 900);
    kit_test_trace_start();
    tick();
    paints = 0;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        paints += entry.message == MSG_PAINT && entry.hwnd == m_sheet->getHwnd();
    kit_test_trace_stop();
    EXPECT_EQ(1, paints) << "a new event is painted once";
    EXPECT_EQ(4, filledRows());
}

TEST_F(EventSheet, EachEventTypeFillsItsCells)
{
    begin();
    // Rows follow the order of adding, not the time: the alarm at tick 30 comes after the count at
    // tick 125. Of the fault alarm with frames, 129 ticks and 800 frames carry to tick 130 and 0
    // ms. The 400 frames of the OOF event are 50 ms, so 12.5 s becomes 12.550.
    add({new CUint32Event(kBit, 125, 2500000000u), new CEventAlarm(kLos, 30, 25 * kTicksPerHour),
         new CEventStartStopExt(kOof, 125, true, 400), new CEventAlarmExt(kOtuFas, 129, 30 * kTicksPerHour, 800, 0),
         new CInt32Event(104, 125, -7), new CEventAlarm(kLos, 40, 20), new CEventStartStop(0, 600, false)});
    struct SRow {
        std::string type, start, durCount;
    };
    const std::vector<SRow> expected = {
        {"Start", clock(0), ""},          {"BIT", clock(125), "2500000000"},  // a count above 2^31 stays a count
        {"LOS", clock(30), "01:00:00.0"}, {"OOF", clock(125, 550), ""},      {"OTU:FAS", clock(130, 0), "30.0 h"},
        {"Unknown", clock(125), "-7"},    {"LOS", clock(40), "00:00:02.0"},  {"Stop", clock(600), ""},
    };
    // The same events are shown by a new sheet for each naming; OOF is the only type here whose
    // two names differ.
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        CSonetMode mode;
        mode.set(sonet);
        make();
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string type = sonet && expected[i].type == "OOF" ? "SEF" : expected[i].type;
            EXPECT_EQ(type, m_sheet->getCellText(static_cast<int>(i), CEventSheet::CELL_TYPE));
            EXPECT_EQ(expected[i].start, m_sheet->getCellText(static_cast<int>(i), CEventSheet::CELL_START));
            EXPECT_EQ(expected[i].durCount, m_sheet->getCellText(static_cast<int>(i), CEventSheet::CELL_DUR_COUNT));
        }
        delete m_sheet;
        // Cleared so that TearDown() does not delete the sheet a second time.
        m_sheet = nullptr;
    }
}

TEST_F(EventSheet, ATapOnARowOpensItsDetailsWithTheRowsOfItsType)
{
    begin();
    add({new CUint32Event(kBit, 125, 5), new CEventAlarm(kLos, 30, 25 * kTicksPerHour),
         new CEventStartStopExt(kOof, 125, false, 400), new CEventAlarmExt(kOtuFas, 125, 10, 400, 500),
         new CInt32Event(104, 125, -7)});
    make();
    struct SBox {
        std::string start, finish, type, label, value;
    };
    // The stop event fills only the finish. For the alarm with frames, the end is 125 + 10 ticks
    // and 400 + 500 = 900 frames, which is one tick and 100 frames more: tick 136 and 12.5 ms, cut
    // to 612. Its duration of 10 ticks and 500 frames is 1.0625 s, shown as "1.1 s".
    const SBox expected[] = {
        {clock(0), "", "Start", "Duration", ""},
        {clock(125), clock(135), "BIT", "Count", "5"},  // the second that begins at the event
        {clock(30), clock(30 + 25 * kTicksPerHour), "LOS", "Duration", "1 01:00:00.0"},
        {"", clock(125, 550), "OOF", "Duration", ""},
        {clock(125, 550), clock(136, 612), "OTU:FAS", "Duration", "1.1 s"},
        {clock(125), clock(135), "Unknown", "Value", "-7"},
    };
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        tap(300, rowY(row));
        CDetailsBox* b = box();
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(CEventSheet::DETAILS_FLAGS, b->getShowFlags());
        const char* labels[] = {"Start", "Finish", "Type", expected[row].label.c_str()};
        const std::string values[] = {expected[row].start, expected[row].finish, expected[row].type,
                                      expected[row].value};
        for (int r = 0; r < CDetailsBox::ROWS; ++r) {
            SCOPED_TRACE(r);
            EXPECT_STREQ(labels[r], b->getLabel(r));
            EXPECT_EQ(values[r], b->getValue(r));
        }
        // Closed before the next row is tapped, so that box() cannot find the previous row's
        // details.
        closeBoxes();
    }
}

TEST_F(EventSheet, TapsOutsideTheRowsWithEventsOpenNothing)
{
    begin();
    addCounts(2);
    make();
    const int before = popups();
    // 0, 15 and 30 belong to the header, rowY(3) and rowY(8) to rows without an event, and the
    // nine rows end at 30 + 9 * 30 = 300.
    for (int y : {0, 15, 30, rowY(3), rowY(8), 300, 301, 340}) {
        SCOPED_TRACE(y);
        tap(300, y);
        EXPECT_EQ(nullptr, box());
        EXPECT_EQ(before, popups());
    }
    tap(5, 31);
    EXPECT_NE(nullptr, box()) << "the row's top pixel inside the list, whatever x";
}

TEST_F(EventSheet, OkEndsTheBoxWithOneAndAShowRefusedLeavesNoCopy)
{
    begin();
    add({new CCountingEvent(kBit, 10, 3)});
    make();
    // Read after make(), once the sheet has its copy, so that every later difference comes from
    // the details box alone.
    const int held = CCountingEvent::alive;  // the store's and the sheet's
    tap(300, rowY(1));
    CDetailsBox* b = box();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(held + 1, CCountingEvent::alive);
    b->onCommand(CDetailsBox::ID_OK, 0, nullptr);
    pump();
    EXPECT_EQ(nullptr, box());
    // The pointer is only looked up here, not followed: the box deletes itself when it closes.
    EXPECT_FALSE(CWnd::isValidCWnd(b));
    EXPECT_EQ(held, CCountingEvent::alive) << "the box's copy goes with it";
    EXPECT_EQ(std::vector<std::string>{"36434 1"}, m_sheet->closed);

    std::vector<fwtest::CTestDialog*> open;
    // Fills every place of the popup stack, so that showing the details box is refused. The copy
    // made for it must then be released without a close ever happening.
    for (int i = 0; i < CPopwndStack::MAX_DIALOGS; ++i) {
        open.push_back(new fwtest::CTestDialog(m_frame));
        ASSERT_EQ(1, open.back()->show(100 + i, 0x30, 0, 0));
    }
    tap(300, rowY(1));
    EXPECT_EQ(nullptr, box());
    EXPECT_EQ(held, CCountingEvent::alive) << "a box that cannot be shown is deleted with its copy";
    for (fwtest::CTestDialog* d : open)
        d->endDialog(1, 1);
    pump();
}

}  // namespace

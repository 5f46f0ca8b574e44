// The round-trip delay page over engine objects of the test's own: the
// number format the signal at entry picks, the repeat rows, the tool box's
// buttons by state and interface, the commands and the laser transaction,
// the close permission and the navigation texts.
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/aux-pages/tests/rtd/support/RtdTest.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/UiCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace rtdtest;

namespace {

// These ids are compared with the buttons' child ids and sent as command codes, so they must match
// the numbers the page gives its tool box buttons.
constexpr int kStart = 40481, kStop = 40482, kCalibrate = 40483, kLaserOn = 40351, kLaserOff = 40352;
// Visible() returns ids in the order of this list, so every expected list below has to keep this
// order: {kStart, kCalibrate} matches, {kCalibrate, kStart} would not.
const std::vector<int> kTools = {kStart, kStop, kCalibrate, kLaserOn, kLaserOff};

class RtdPage : public RtdPages {
protected:
    // The page picks its number format while it is constructed, so a test that cares about the
    // format must set the signal objects before calling this.
    std::unique_ptr<CRtdPage> Make(int port = 0, eRtdPagePosition position = kRtdPdhTools)
    {
        return std::make_unique<CRtdPage>(port, position);
    }
    // The tool box's window beside the page, reset as the frame does.
    std::unique_ptr<CToolBox> Tools(CRtdPage& page)
    {
        // The caller owns the box that allocToolBox() returns. The tests declare it after the
        // page, so it is destroyed before the page it came from.
        std::unique_ptr<CToolBox> box(page.allocToolBox());
        EXPECT_EQ(box->createWindow(600, 0, 160, 420, 1034, m_frame, WS_VISIBLE, 0), 1);
        box->resetContent(-1);
        Pump();
        return box;
    }
};

// A 64k or 56k channel decides first and gives one decimal whatever the rate, as the 155520000
// case shows. Without one the rate decides: two decimals below 8448000, three from there up. At
// this size neighbouring floats are 1 apart, so 8447999 is the last value below the limit.
TEST_F(RtdPage, TheSignalAtEntryPicksTheNumberFormat)
{
    const struct {
        const char* what;
        bool e1_64k, ds1_64k, ds1_56k;
        float rate;
        const char* format;
    } cases[] = {
        {"E1 with a 64k channel", true, false, false, 2048000.0f, "%.01f ms"},
        {"DS1 with a 64k channel", false, true, false, 1544000.0f, "%.01f ms"},
        {"DS1 with a 56k channel", false, false, true, 1544000.0f, "%.01f ms"},
        {"64k channel at a high rate", true, false, false, 155520000.0f, "%.01f ms"},
        {"2.048 Mbit/s", false, false, false, 2048000.0f, "%.02f ms"},
        {"just below 8.448 Mbit/s", false, false, false, 8447999.0f, "%.02f ms"},
        {"exactly 8.448 Mbit/s", false, false, false, 8448000.0f, "%.03f ms"},
        {"34.368 Mbit/s", false, false, false, 34368000.0f, "%.03f ms"},
        {"STM-16", false, false, false, 2488320000.0f, "%.03f ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SRtdObjects& o = (*m_board)[0];
        // All four objects are written in every round because the board lives through the whole
        // loop, and a channel flag left from an earlier case would override the rate.
        Set(o.rx64k2m, c.e1_64k);
        Set(o.rx64k1m5, c.ds1_64k);
        Set(o.rx56k1m5, c.ds1_56k);
        Set(o.bitRate, c.rate);
        auto page = Make();
        EXPECT_STREQ(page->resultsGrid().getFormat(), c.format);
    }
}

// Both changes made while the page is open would pick another format: the 64k flag one decimal,
// the new rate three. The refresh must still leave the two decimals chosen at construction.
TEST_F(RtdPage, TheFormatStaysWhileThePageIsOpen)
{
    SRtdObjects& o = (*m_board)[0];
    Set(o.bitRate, 2048000.0f);
    auto page = Make();
    Open(page.get(), 41305);
    Set(o.rx64k2m, true);
    Set(o.bitRate, 34368000.0f);
    page->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_STREQ(page->resultsGrid().getFormat(), "%.02f ms");
    page->destroyWindow(0);
    EXPECT_STREQ(Make()->resultsGrid().getFormat(), "%.01f ms") << "the next entry reads the signal again";
}

// Rows 2, 3 and 4 are the largest, smallest and average times. Writing the repeat flag alone
// changes nothing on screen; the grid adds or removes these rows when the page handles
// UICODE_CHANGED.
TEST_F(RtdPage, RepeatAddsTheLargestSmallestAndAverageAtTheNextRefresh)
{
    SRtdObjects& o = (*m_board)[0];
    Put(o.time, 1.5f);
    Put(o.maxTime, 2.0f);
    Put(o.minTime, 1.0f);
    Put(o.aveTime, 1.5f);
    Put(o.state, 3);
    auto page = Make();
    Open(page.get(), 41305);
    CRtdTimingResultsGrid& grid = page->resultsGrid();
    // A row counts as shown when it is created. The list is in row order, so {0, 1, 5} also fixes
    // where the "Result" row stays while the middle rows are absent.
    auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < CRtdTimingResultsGrid::ROWS; ++i)
            if (grid.isCreated(i))
                rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 5})) << "\"Time [ms]\" and \"Result\" only";
    Set(o.repeat, true);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 5})) << "not before the refresh";
    page->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Set(o.repeat, false);
    page->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 5}));
}

// No window is opened and repeat is off, yet getRow() must return every row. A null pointer
// therefore does not tell a hidden row; isCreated() does.
TEST_F(RtdPage, TheRowsCarryTheirLabels)
{
    auto page = Make();
    const char* const labels[] = {"Results",       "Time [ms]",         "Max Time [ms]",
                                  "Min Time [ms]", "Average Time [ms]", "Result"};
    for (int i = 0; i < CRtdTimingResultsGrid::ROWS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(page->resultsGrid().getRow(i), nullptr);
        EXPECT_STREQ(page->resultsGrid().getRow(i)->getTitle(), labels[i]);
    }
    ASSERT_NE(page->setupGrid().getRow(1), nullptr);
    EXPECT_STREQ(page->setupGrid().getRow(0)->getTitle(), "Setup");
    EXPECT_STREQ(page->setupGrid().getRow(1)->getTitle(), "Repeat");
}

// The measure flag swaps Start and Calibrate for Stop. A laser button needs the optical flag, and
// the laser flag then picks which one: optical with the laser on gives "LASER Off", while the same
// laser flag on an electrical interface gives none.
TEST_F(RtdPage, TheToolBoxOffersWhatTheStateAndInterfaceAllow)
{
    const struct {
        const char* what;
        bool running, optical, laser;
        std::vector<int> shown;
    } cases[] = {
        {"running, electrical", true, false, false, {kStop}},
        {"stopped, electrical", false, false, false, {kStart, kCalibrate}},
        {"stopped, optical, laser off", false, true, false, {kStart, kCalibrate, kLaserOn}},
        {"stopped, optical, laser on", false, true, true, {kStart, kCalibrate, kLaserOff}},
        {"running, optical, laser on", true, true, true, {kStop, kLaserOff}},
        {"electrical, laser flag set", false, false, true, {kStart, kCalibrate}},
    };
    auto page = Make();
    Open(page.get(), 41305);
    auto box = Tools(*page);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SRtdObjects& o = (*m_board)[0];
        Set(o.measure, c.running);
        Set(o.optical, c.optical);
        Set(o.laser, c.laser);
        // One box serves all the cases, so the reset must hide the buttons of the case before as
        // well as show the new ones.
        box->resetContent(-1);
        EXPECT_EQ(Visible(box.get(), kTools), c.shown);
    }
}

// A row is 44 high: a 40 pixel button and a gap of 4. The laser row is counted from the bottom, so
// its top is area.bottom - 174. Start and Stop share a place, as do the two laser buttons, since
// neither pair is ever shown together.
TEST_F(RtdPage, TheButtonsSitInTheirRows)
{
    auto page = Make();
    Open(page.get(), 41305);
    auto box = Tools(*page);
    const RECT& area = box->toolsRect();
    const int x = (area.right - area.left - 120) / 2;
    const struct {
        int id, y;
    } cases[] = {{kStart, area.top + 2},
                 {kStop, area.top + 2},
                 {kCalibrate, area.top + 2 + 44},
                 {kLaserOn, area.bottom - 4 * 44 + 2},
                 {kLaserOff, area.bottom - 4 * 44 + 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Hidden buttons are found too: with the board's starting values only Start and Calibrate
        // show, but all five children must exist and be placed.
        CWnd* w = box->getChild(c.id);
        ASSERT_NE(w, nullptr);
        RECT rc{};
        w->getWindowRect(&rc);
        EXPECT_EQ(rc.left, x);
        EXPECT_EQ(rc.top, c.y);
        EXPECT_EQ(rc.right - rc.left, 120);
        EXPECT_EQ(rc.bottom - rc.top, 40);
    }
}

// Port 1 is used on purpose: the events are compared by address, so a page that fired port 0's
// event would fail.
TEST_F(RtdPage, StartAndStopFireTheEventsAndTheFlagResetsTheToolBox)
{
    auto page = Make(1);
    Open(page.get(), 41305);
    SRtdObjects& o = (*m_board)[1];
    // Empties the queue, so that firings recorded while the page was built and opened don't count.
    m_board->Fired();
    page->onCommand(kStart, 0, nullptr);
    EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o.start}));
    page->onCommand(kStop, 0, nullptr);
    EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o.stop}));
    page->onCommand(kStart, 1, nullptr);
    EXPECT_TRUE(m_board->Fired().empty()) << "only a press (code 0)";
    EXPECT_TRUE(m_board->Fired().empty());
    auto box = Tools(*page);
    Set(o.measure, true);
    // Writing the flag does not touch the box: it keeps the buttons of its last reset, made while
    // the flag was still false.
    EXPECT_EQ(Visible(box.get(), kTools), (std::vector<int>{kStart, kCalibrate})) << "until the flag's command";
}

// The watch counts the votes asked on the laser parameter, so one vote per press means one
// transaction per press. The page needs no window for these commands.
TEST_F(RtdPage, EachLaserButtonIsOneTransaction)
{
    SRtdObjects& o = (*m_board)[0];
    Set(o.optical, true);
    CVoteWatch watch(&o.laser);
    auto page = Make();
    page->onCommand(kLaserOn, 0, nullptr);
    EXPECT_EQ(watch.votes, 1);
    EXPECT_TRUE(o.laser.Read(0));
    page->onCommand(kLaserOff, 0, nullptr);
    EXPECT_EQ(watch.votes, 2);
    EXPECT_FALSE(o.laser.Read(0));
    // The laser is off at this point, so a value of true after the refusal would be a write that
    // was not taken back. The third vote shows that the press did reach the transaction.
    watch.refuse = true;
    page->onCommand(kLaserOn, 0, nullptr);
    EXPECT_EQ(watch.votes, 3);
    EXPECT_FALSE(o.laser.Read(0)) << "a refusal is rolled back";
    EXPECT_EQ(Popup(), nullptr) << "without a message";
}

// isAbleClose() returns 1 to allow closing. A forced call passes even while measuring and opens
// nothing; an unforced one returns 0 and puts up the warning, unless a popup is already open.
TEST_F(RtdPage, ClosingIsRefusedOnceWhileTheMeasurementRuns)
{
    SRtdObjects& o = (*m_board)[0];
    auto page = Make();
    Open(page.get(), 41305);
    EXPECT_EQ(page->isAbleClose(0), 1) << "stopped";
    Set(o.measure, true);
    EXPECT_EQ(page->isAbleClose(1), 1) << "forced";
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(page->isAbleClose(0), 0);
    Pump();
    CDialog* warning = Popup(40006);
    ASSERT_NE(warning, nullptr);
    char title[64] = "", text[128] = "";
    warning->getCaption(title, sizeof title);
    // Without the text child the buffer stays empty and the comparison below fails, instead of the
    // test crashing on a null pointer.
    if (CWnd* t = warning->getChild(CInfoDialog::IDC_INFOTEXT))
        t->getCaption(text, sizeof text);
    EXPECT_STREQ(title, "Warning");
    EXPECT_STREQ(text, "Please stop the RTD measurement first");
    EXPECT_EQ(page->isAbleClose(0), 0) << "silent with a popup open";
    Pump();
    EXPECT_EQ(Popup(40006), warning);
    EXPECT_EQ(Popup(0), warning) << "no second box";
}

// Positions outside 0 to 2 still return 1 but leave the caller's buffer as it was, which the
// "untouched" filling makes visible.
TEST_F(RtdPage, TheNavigationTextFollowsThePosition)
{
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, ">Home>PDH Tools>Round trip delay"},
                 {1, ">Home>DS1/3 Tools>Round trip delay"},
                 {2, ">Home>SDH/SONET Tools>Round trip delay"},
                 {3, "untouched"},
                 {-1, "untouched"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CRtdPage page(0, static_cast<eRtdPagePosition>(c.position));
        char buf[64] = "untouched";
        EXPECT_EQ(page.getTopNavigationText(buf, sizeof buf), 1);
        EXPECT_STREQ(buf, c.text);
    }
}

TEST_F(RtdPage, CalibrateOpensTheBoxAsPopup43007)
{
    auto page = Make();
    Open(page.get(), 41305);
    page->onCommand(kCalibrate, 0, nullptr);
    Pump();
    // The cast gives null both for no popup and for a popup of another class, so the one assertion
    // covers both.
    auto* box = dynamic_cast<CRtdCalConfigBox*>(Popup(43007));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getState(), kRtdCalPrompt);
    char title[32] = "";
    box->getCaption(title, sizeof title);
    EXPECT_STREQ(title, "Calibrate");
    EXPECT_TRUE(m_board->Fired().empty()) << "nothing starts before OK";
}

}  // namespace

namespace {

// The calibration box is a popup of the frame and outlives the page that opened it. Closing down
// with a calibration under way must fire that port's calStop exactly once.
TEST_F(RtdPage, PageAndBoxAreBuiltAndDeletedForBothPorts)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        SRtdObjects& o = (*m_board)[port];
        auto page = Make(port, port == 0 ? kRtdPdhTools : kRtdSdhTools);
        Open(page.get(), 41305);
        auto box = Tools(*page);
        page->onCommand(kCalibrate, 0, nullptr);
        Pump();
        auto* cal = dynamic_cast<CRtdCalConfigBox*>(Popup(CRtdCalConfigBox::DIALOG_ID));
        ASSERT_NE(cal, nullptr);
        cal->onCommand(1, 0, nullptr);
        Pump();
        // Drops the events fired by the command above, so the list checked at the end holds only
        // what the teardown caused.
        m_board->Fired();
        // The page goes first; the frame clears its popups after.
        box.reset();
        page.reset();
        // Time passes with the page already gone, so the box's timed work has to manage without
        // it.
        Ticks(70);
        ClosePopups();
        EXPECT_EQ(m_board->Fired(), (std::vector<CStatusEvent*>{&o.calStop}));
        EXPECT_EQ(Popup(), nullptr);
    }
}

}  // namespace

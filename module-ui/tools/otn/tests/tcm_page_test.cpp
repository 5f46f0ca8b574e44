// The TCM Tasks page on objects of the test's own: six tabs whatever the
// line, a level's objects at port x 6 + level, the results only while the
// level is monitored, the TIM count only while its detection is on, the
// alarm colour of non-zero counts and the grids' places.
#include "engine/blocks/otn/OtnLevels.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/tests/support/TracePageTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using otntest::CTraceObjects;

// Second index into counts[level], in the order the results grid pairs its counters: counter k of
// a pair is 2 * pair + k, so TIM, the 7th, is pair 3, k 1.
enum { LTC, AIS, OCI, LCK, BDI, BIAE, IAE, TIM };

// Opens the TCM page by its page number, reaches a sheet through its tab and counts the row
// windows of a grid. Tests set lines and parameters before opening the page, or change them
// afterwards and send the page a refresh themselves.
class TcmPage : public otntest::TracePageFrame {
protected:
    COtnTcmSetup* OpenTcm(int port = 0) { return dynamic_cast<COtnTcmSetup*>(Open(42008, port)); }
    // Takes the level from 0, so level 5 is the tab titled "6". The tab is really selected, so the
    // sheet returned is the one on display.
    COtnTcmSheet* Sheet(COtnTcmSetup* page, int level)
    {
        COtnTcmTab* tab = page->getTab();
        return dynamic_cast<COtnTcmSheet*>(Select(*tab, tab->getEntry(level)));
    }
    // Counts only rows that have a window. The row objects exist without one, so asking for a row
    // says nothing about whether it is shown.
    static int Windows(CGuiObjectGrid& grid, int rows)
    {
        int made = 0;
        for (int i = 0; i < rows; ++i)
            made += grid.isCreated(i);
        return made;
    }
    CTraceObjects::SPort& Trace(int port = 0) { return m_trace->port[port]; }
};

TEST_F(TcmPage, SixTabsWhateverTheLine)
{
    for (bool rx : {false, true}) {
        SCOPED_TRACE(rx);
        // The last two arguments are the receive and the transmit line. The first round therefore
        // has neither side on OTN, and the six tabs must still be there.
        m_objects.SetLines(0, rx, false);
        COtnTcmSetup* page = OpenTcm();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Titles(*page->getTab()), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        EXPECT_NE(dynamic_cast<COtnTcmSheet*>(page->getTab()->getCurrent()->getTabSheet()), nullptr);
        char nav[64] = "";
        page->getTopNavigationText(nav, sizeof nav);
        EXPECT_STREQ(nav, ">Home>OTN Tools>TCM Tasks");
        EXPECT_EQ(page->isWithToolBox(), 1);
    }
}

TEST_F(TcmPage, LevelSixOfPortOneTakesElementEleven)
{
    // Elements run port by port, six levels each: port 1, level index 5 gives 6 * 1 + 5 = 11.
    ASSERT_EQ(kOtnTcmLevels * 1 + 5, 11);
    m_objects.SetLines(1, true, false);
    // Only this one level of port 1 is enabled. A page bound to the wrong element would show a
    // switch that is off and no result rows.
    CTraceObjects::Set(Trace(1).enable[5].get(), true);
    Trace(1).counts[5][LTC]->Write(42u, 0);
    // A count that is not valid prints "*", so the 42 has to be validated as well as written.
    Trace(1).counts[5][LTC]->Validate(0);
    COtnTcmSetup* page = OpenTcm(1);
    COtnTcmSheet* sheet = Sheet(page, 5);
    ASSERT_NE(sheet, nullptr);
    // Row 0 is the "Setup" heading; the switch is row 1.
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(sheet->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    EXPECT_TRUE(enabled->getValue());
    EXPECT_EQ(Windows(sheet->getResultsGrid(), COtnTcmResultsGrid::ROWS), COtnTcmResultsGrid::ROWS);
    auto* ltc = static_cast<CGuiResult*>(sheet->getResultsGrid().getCounter(0, 0));
    // The text is read only after the grid has taken the new value and the pump has handled what
    // that posted.
    sheet->getResultsGrid().updateResult();
    kit_test_pump();
    EXPECT_STREQ(ltc->getText(), "42");
    // Level 6 of port 0 and level 5 of port 1 are off: their sheets show no result.
    COtnTcmSheet* other = Sheet(page, 4);
    EXPECT_EQ(Windows(other->getResultsGrid(), COtnTcmResultsGrid::ROWS), 0);
}

TEST_F(TcmPage, ResultsShowOnlyWhileTheLevelIsMonitored)
{
    m_objects.SetLines(0, true, false);
    COtnTcmSetup* page = OpenTcm();
    COtnTcmSheet* sheet = Sheet(page, 0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_STREQ(sheet->getSetupGrid().getRow(0)->getTitle(), "Setup");
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(sheet->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    EXPECT_STREQ(enabled->getTitle(), "Enabled");
    EXPECT_EQ(Windows(sheet->getSetupGrid(), 2), 2);
    EXPECT_EQ(Windows(sheet->getResultsGrid(), COtnTcmResultsGrid::ROWS), 0) << "only Setup and Enabled";

    // The switch turned on as a tap does, then the frame's refresh.
    enabled->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    kit_test_pump();
    EXPECT_TRUE(Trace().enable[0]->Read(0));
    // The page is told of the change by hand, and the result rows are checked only after it has
    // handled the code.
    page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    EXPECT_EQ(Windows(sheet->getResultsGrid(), COtnTcmResultsGrid::ROWS), COtnTcmResultsGrid::ROWS);
    // One entry for each grid row: the heading, four rows that hold a pair of counters and have no
    // title themselves, then two rows with a single counter.
    const std::vector<std::string> titles = {"Results", "", "", "", "", "IEC", "BEI"};
    const std::vector<std::string> pairs = {"LTC", "AIS", "OCI", "LCK", "BDI", "BIAE", "IAE", "TIM"};
    for (int i = 0; i < COtnTcmResultsGrid::ROWS; ++i) {
        SCOPED_TRACE(i);
        // A row without a title may return null, which must not reach std::string, so it counts as
        // "".
        const char* title = sheet->getResultsGrid().getRow(i)->getTitle();
        EXPECT_EQ(std::string(title ? title : ""), titles[i]);
    }
    // Each counter of a pair carries its own title: pair 2, k 1 is pairs[5], "BIAE".
    for (int pair = 0; pair < COtnTcmResultsGrid::PAIRS; ++pair)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(std::string(sheet->getResultsGrid().getCounter(pair, k)->getTitle()), pairs[2 * pair + k]);
    // The two single rows share one label width, which keeps their value boxes in line.
    for (int i : {5, 6})
        EXPECT_EQ(sheet->getResultsGrid().getRow(i)->getLabelWidth(), COtnTcmResultsGrid::LABEL_WIDTH);

    // Off again: the rows go.
    CTraceObjects::Set(Trace().enable[0].get(), false);
    page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    EXPECT_EQ(Windows(sheet->getResultsGrid(), COtnTcmResultsGrid::ROWS), 0);
}

// The TIM counter object exists in both cases; only its window comes and goes. IAE is measured
// against the row to show that it takes over the space left free.
TEST_F(TcmPage, WithoutTimDetectionIaeTakesTheWholeRow)
{
    m_objects.SetLines(0, true, false);
    CTraceObjects::Set(Trace().enable[2].get(), true);
    const struct {
        bool timOn;
        bool timShown;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timOn);
        // Detection is set before the page is opened, and each case opens the page again, so the
        // layout is checked as first built and not after a refresh.
        CTraceObjects::Set(Trace().timEnable[2].get(), c.timOn);
        COtnTcmSetup* page = OpenTcm();
        COtnTcmSheet* sheet = Sheet(page, 2);
        ASSERT_NE(sheet, nullptr);
        // Pair 3 lies in row 4, because row 0 is the heading.
        auto* row = dynamic_cast<CGuiObjectRow*>(sheet->getResultsGrid().getRow(4));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->getHwnd(), HWND_INVALID);
        CGuiObject* iae = sheet->getResultsGrid().getCounter(3, 0);
        CGuiObject* tim = sheet->getResultsGrid().getCounter(3, 1);
        RECT rowRc{0, 0, 0, 0};
        row->getClientRect(&rowRc);
        const RECT iaeRc = widgetstest::windowPlace(iae);
        EXPECT_EQ(tim->getHwnd() != HWND_INVALID, c.timShown);
        const int width = rowRc.right - rowRc.left;
        // The extra pixel allows for an odd width: a row of 801 halves to 400, and IAE may then
        // take 401.
        if (c.timShown)
            EXPECT_LE(iaeRc.right - iaeRc.left, width / 2 + 1);
        else
            EXPECT_EQ(iaeRc.right - iaeRc.left, width);
    }
}

TEST_F(TcmPage, ANonZeroCountIsInTheAlarmColour)
{
    m_objects.SetLines(0, true, false);
    CTraceObjects::Set(Trace().enable[0].get(), true);
    COtnTcmSetup* page = OpenTcm();
    COtnTcmSheet* sheet = Sheet(page, 0);
    ASSERT_NE(sheet, nullptr);
    // Zero must stay uncoloured, and 1 is the smallest count that must turn red.
    const struct {
        uint32_t count;
        bool red;
    } cases[] = {{0u, false}, {1u, true}, {3600u, true}};
    auto* ltc = static_cast<CGuiResult*>(sheet->getResultsGrid().getCounter(0, 0));
    ASSERT_NE(ltc->getHwnd(), HWND_INVALID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Trace().counts[0][LTC]->Write(c.count, 0);
        Trace().counts[0][LTC]->Validate(0);
        sheet->getResultsGrid().updateResult();
        kit_test_pump();
        EXPECT_EQ(std::string(ltc->getText()), std::to_string(c.count));
        // The pixel lies two to the right of the label and three down, inside the value box.
        // Comparing the two bools checks both directions: red when expected, and not red
        // otherwise.
        EXPECT_EQ(widgetstest::pixelOf(ltc, ltc->getLabelWidth() + 2, 3) == PIXEL_red, c.red);
    }
    // The last count written was 3600; once invalid, the row must show "*" and no number.
    Trace().counts[0][LTC]->Invalidate(0);
    sheet->getResultsGrid().updateResult();
    kit_test_pump();
    EXPECT_STREQ(ltc->getText(), "*");
}

TEST_F(TcmPage, TheSetupGridTakes60PixelsAndTheResultsTheRest)
{
    m_objects.SetLines(0, true, false);
    COtnTcmSetup* page = OpenTcm();
    COtnTcmSheet* sheet = Sheet(page, 0);
    ASSERT_NE(sheet, nullptr);
    RECT client{0, 0, 0, 0};
    sheet->getClientRect(&client);
    // The child ids are tied to the grids here: 3101 is the setup grid, 3102 the results.
    EXPECT_EQ(sheet->getChild(3101), &sheet->getSetupGrid());
    EXPECT_EQ(sheet->getChild(3102), &sheet->getResultsGrid());
    const RECT setup = widgetstest::windowPlace(&sheet->getSetupGrid());
    const RECT results = widgetstest::windowPlace(&sheet->getResultsGrid());
    EXPECT_EQ(setup.top, client.top);
    // The setup height is fixed and the results start where it ends. With a client area from 0 to
    // 300, setup takes 0 to 60 and results 60 to 300.
    EXPECT_EQ(setup.bottom - setup.top, 60);
    EXPECT_EQ(setup.right - setup.left, client.right - client.left);
    EXPECT_EQ(results.top, client.top + 60);
    EXPECT_EQ(results.bottom, client.bottom);
    EXPECT_EQ(std::string(sheet->getName()), "COtnTcmSheet");
}

}  // namespace

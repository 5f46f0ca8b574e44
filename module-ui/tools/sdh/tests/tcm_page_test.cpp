// The TCM Tasks page over the whole engine: its tabs by the received
// structure, the results shown only while TCM of the path is enabled, an
// enable refused while a measurement runs, the current tab again, the
// grids' places and the highlighted counts.
#include "base/qolog.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDC.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/sdh/CTcmGrids.h"
#include "module-ui/tools/sdh/CTcmSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// Opens the page under the fixture's parent window and reads back what it shows. A case sets the
// signal structure first, since the tabs depend on it, and destroys the page's window before the
// object goes out of scope.
class TcmPage : public SdhTools {
protected:
    std::unique_ptr<CTcmSetup> Open(int port = 0)
    {
        auto page = std::make_unique<CTcmSetup>(port);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(1, page->createWindow(0, 0, 800, 420, CTcmSetup::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return page;
    }
    static std::vector<std::string> Tabs(CTcmSetup& page)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < page.getTabCount(); ++i) {
            _QUORCTRL_TABCONTROLITEM item{};
            // An entry whose data can't be read is left out, so the list can be shorter than
            // getTabCount; a tab without text counts as an empty title.
            if (page.getTabDataByIndex(&item, i) == 0)
                titles.push_back(item.text ? item.text : "");
        }
        return titles;
    }
    static int Windows(CTcmResultsGrid& grid)
    {
        int made = 0;
        for (int i = 0; i < CTcmResultsGrid::ROWS; ++i)
            made += grid.isCreated(i);
        // Each created row adds one, so the sum runs from 0, with no row window made, to ROWS,
        // with the whole grid there.
        return made;
    }
    static std::string Printed(CGuiObject* w)
    {
        // The widget prints its state to stdout, which is the only thing read here. Capturing
        // can't be nested, so each start is paired with its own read.
        testing::internal::CaptureStdout();
        w->onPrint();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(TcmPage, OneTabWithoutALowOrderPathAndTwoWithOne)
{
    const struct {
        const char* name;
        SStructure structure;
        std::vector<std::string> tabs;
    } cases[] = {
        {"VC-4", {false, STM1, AU4, VC4}, {"HP"}},
        {"VC-12", {false, STM1, AU4, VC12}, {"HP", "LP"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, c.structure)) << m_engine->Refusal();
        // Opened anew for each structure, after it is written. The VC-12 round therefore starts
        // with a fresh page, again on the HP tab, though an LP tab is now offered.
        auto page = Open();
        EXPECT_EQ(Tabs(*page), c.tabs);
        // Starting from -1 makes a getCurTab that writes nothing fail the check below.
        int id = -1, index = -1;
        page->getCurTab(&id, &index);
        EXPECT_EQ(id, CTcmSetup::TAB_HP);
        ASSERT_NE(page->getHpSheet(), nullptr);
        // Just the current tab has a sheet; the other one's pointer stays null until that tab is
        // chosen.
        EXPECT_EQ(page->getLpSheet(), nullptr);
        char nav[64] = "";
        page->getTopNavigationText(nav, sizeof nav);
        EXPECT_EQ(std::string(nav), ">Home>SDH Tools>TCM Tasks");
        EXPECT_EQ(std::string(page->getPageTitle()), "TCM Tasks");
        EXPECT_EQ(page->isWithToolBox(), 1);
        page->destroyWindow(0);
    }
}

TEST_F(TcmPage, ResultsShowOnlyWhileTheirPathIsEnabled)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    auto page = Open();
    CTcmSheet* hp = page->getHpSheet();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(Windows(hp->getResultsGrid()), 0) << "not even the title";
    EXPECT_FALSE(hp->getResultsGrid().IsValid());
    CGuiObject* enabled = hp->getSetupGrid().getRow(1);
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(Title(hp->getSetupGrid().getRow(0)), "Setup");
    EXPECT_EQ(Title(enabled), "Enabled");
    EXPECT_NE(Printed(enabled).find("OFF"), std::string::npos);

    ASSERT_TRUE(Write(0, [] { ppParamRxTcmHpEn[0]->Write(true, 0); })) << m_engine->Refusal();
    EXPECT_EQ(Windows(hp->getResultsGrid()), 0) << "until the page's refresh";
    // The parameter write alone doesn't rebuild the grid. This command makes the page read the
    // switch again, and the row count goes from 0 to ROWS.
    page->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_EQ(Windows(hp->getResultsGrid()), CTcmResultsGrid::ROWS);
    EXPECT_NE(Printed(enabled).find("ON"), std::string::npos);
    // One title for each row, as the loop indexes this list by row number. Rows 1 and 2 have empty
    // titles: row 1 is a container, whose two children carry UNEQ and LTC.
    const std::vector<std::string> titles = {"Results", "", "", "ODI", "IEC", "REI", "OEI"};
    for (int i = 0; i < CTcmResultsGrid::ROWS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Title(hp->getResultsGrid().getRow(i)), titles[i]);
    }
    auto* uneqLtc = dynamic_cast<CGuiObjectRow*>(hp->getResultsGrid().getRow(1));
    ASSERT_NE(uneqLtc, nullptr);
    EXPECT_EQ(Title(static_cast<CGuiObject*>(uneqLtc->getChild(CGuiObjectRow::FIRST_CHILD_ID))), "UNEQ");
    EXPECT_EQ(Title(static_cast<CGuiObject*>(uneqLtc->getChild(CGuiObjectRow::FIRST_CHILD_ID + 1))), "LTC");
    // The single results start at row 3, and their equal label widths keep the values lined up in
    // one column.
    for (int i = 3; i < CTcmResultsGrid::ROWS; ++i)
        EXPECT_EQ(hp->getResultsGrid().getRow(i)->getLabelWidth(), CTcmResultsGrid::LABEL_WIDTH);

    // The low-order tab's switch is its own.
    page->onTabChangeNotify(CTcmSetup::TAB_LP, 1);
    Pump();
    ASSERT_NE(page->getLpSheet(), nullptr);
    EXPECT_EQ(page->getHpSheet(), nullptr);
    EXPECT_EQ(Windows(page->getLpSheet()->getResultsGrid()), 0);
    ASSERT_TRUE(Write(0, [] { ppParamRxTcmHpEn[0]->Write(false, 0); })) << m_engine->Refusal();
    page->destroyWindow(0);
}

TEST_F(TcmPage, AnEnableRefusedWhileAMeasurementRunsShowsOffAgainAndIsLogged)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open();
    m_engine->Messages();
    // The measurement has to be running before the press, as that is what makes the engine refuse
    // the enable.
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(page->getHpSheet()->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    // Sends the widget the command its own control would send, with 1 as the code, so the write
    // goes through the widget and not straight to the parameter.
    enabled->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    Pump();
    // Checked in three places: the parameter stayed false, the widget's value agrees, and the
    // control has gone back to entry 0. A widget that kept the refused choice would fail the last
    // two.
    EXPECT_FALSE(ppParamRxTcmHpEn[0]->Read(0));
    EXPECT_FALSE(enabled->getValue());
    EXPECT_EQ(enabled->getCurrentId(), 0) << "the switch shows OFF";
    const std::vector<std::string> messages = m_engine->Messages();
    bool logged = false;
    // One matching message is enough; others may stand before or after it.
    for (const std::string& m : messages)
        logged = logged || m.find("Can't TCM Enable whilst running") != std::string::npos;
    EXPECT_TRUE(logged) << ::testing::PrintToString(messages);
    EXPECT_EQ(Windows(page->getHpSheet()->getResultsGrid()), 0);
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
    page->destroyWindow(0);
}

TEST_F(TcmPage, TheCurrentTabAgainKeepsItsSheetAndTheChangesAreLogged)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    auto page = Open();
    CTcmSheet* hp = page->getHpSheet();
    // The log level is a global, so it is saved here and raised just for the two tab changes whose
    // lines are read.
    const int32_t level = __quor_log_level;
    __quor_log_level = 5;
    testing::internal::CaptureStderr();
    page->onTabChangeNotify(CTcmSetup::TAB_HP, 0);
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find("TcmSetup"), std::string::npos) << lines;
    EXPECT_NE(lines.find("start ..."), std::string::npos) << lines;
    EXPECT_NE(lines.find("done!(ret=1)"), std::string::npos) << lines;
    // Choosing the current tab ends with ret=1 in the log and the same sheet pointer, while the
    // real change below logs ret=0 and replaces the sheet.
    EXPECT_EQ(page->getHpSheet(), hp);

    testing::internal::CaptureStderr();
    page->onTabChangeNotify(CTcmSetup::TAB_LP, 1);
    lines = testing::internal::GetCapturedStderr();
    // Restored ahead of the fatal assertion below, which would otherwise leave the raised level to
    // later tests.
    __quor_log_level = level;
    EXPECT_NE(lines.find("done!(ret=0)"), std::string::npos) << lines;
    EXPECT_EQ(page->getHpSheet(), nullptr);
    ASSERT_NE(page->getLpSheet(), nullptr);
    int id = -1, index = -1;
    page->getCurTab(&id, &index);
    EXPECT_EQ(id, CTcmSetup::TAB_LP);

    // An id of no tab leaves no sheet and no tab.
    page->onTabChangeNotify(299, 2);
    EXPECT_EQ(page->getLpSheet(), nullptr);
    EXPECT_EQ(page->getHpSheet(), nullptr);
    page->destroyWindow(0);
}

TEST_F(TcmPage, TheSetupGridTakesSixtyPixelsAndTheResultsTheRest)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    auto page = Open();
    CTcmSheet* hp = page->getHpSheet();
    ASSERT_NE(hp, nullptr);
    RECT page_rc{0, 0, 0, 0};
    page->getClientRect(&page_rc);
    RECT sheet_rc = widgetstest::windowPlace(hp);
    EXPECT_EQ(sheet_rc.top - page_rc.top, CTcmSetup::STRIP_HEIGHT);
    // Two strips come off the height, one above the sheet and one of the same height below: a
    // client height of 420 leaves 420 - 2 * STRIP_HEIGHT.
    EXPECT_EQ(sheet_rc.bottom - sheet_rc.top, page_rc.bottom - page_rc.top - 2 * CTcmSetup::STRIP_HEIGHT);
    EXPECT_EQ(hp->getID(), CTcmSetup::TAB_HP);
    RECT client{0, 0, 0, 0};
    hp->getClientRect(&client);
    EXPECT_EQ(hp->getChild(CTcmSheet::SETUP_ID), &hp->getSetupGrid());
    EXPECT_EQ(hp->getChild(CTcmSheet::RESULTS_ID), &hp->getResultsGrid());
    const RECT setup = widgetstest::windowPlace(&hp->getSetupGrid());
    const RECT results = widgetstest::windowPlace(&hp->getResultsGrid());
    EXPECT_EQ(setup.top, client.top);
    // The grids must meet without a gap or overlap: setup covers client.top to client.top + 60,
    // and results begin at that same edge and reach client.bottom.
    EXPECT_EQ(setup.bottom - setup.top, 60);
    EXPECT_EQ(setup.right - setup.left, client.right - client.left);
    EXPECT_EQ(results.top, client.top + 60);
    EXPECT_EQ(results.bottom, client.bottom);
    page->destroyWindow(0);
}

TEST_F(TcmPage, NonZeroCountsAreHighlighted)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // Enabled before the page opens, so the results grid is complete from the start and no refresh
    // command is needed.
    ASSERT_TRUE(Write(0, [] { ppParamRxTcmHpEn[0]->Write(true, 0); })) << m_engine->Refusal();
    auto page = Open();
    CTcmResultsGrid& grid = page->getHpSheet()->getResultsGrid();
    ASSERT_EQ(Windows(grid), CTcmResultsGrid::ROWS);
    auto* uneqLtc = dynamic_cast<CGuiObjectRow*>(grid.getRow(1));
    ASSERT_NE(uneqLtc, nullptr);
    // Row 1 holds two results side by side, reached as its first and second child; rows 4 and 5
    // are results themselves. The static casts rely on this layout, and the assertion below
    // catches only null pointers.
    auto* uneq = static_cast<CGuiResult*>(uneqLtc->getChild(CGuiObjectRow::FIRST_CHILD_ID));
    auto* ltc = static_cast<CGuiResult*>(uneqLtc->getChild(CGuiObjectRow::FIRST_CHILD_ID + 1));
    auto* iec = static_cast<CGuiResult*>(grid.getRow(4));
    auto* rei = static_cast<CGuiResult*>(grid.getRow(5));
    ASSERT_TRUE(uneq && ltc && iec && rei);
    // Each kind of result gets one non-zero and one zero value: UNEQ 3 against LTC 0 for the
    // counts, IEC 7 against REI 0 for the errors with their rates.
    ppResultTcmHpUneqCnt[0]->Write(3u, 0);
    ppResultTcmHpLtcCnt[0]->Write(0u, 0);
    ppResultTcmHpIecErr[0]->Write(uint64_t{7}, 0);
    ppResultTcmHpIecErrRate[0]->Write(1e-6f, 0);
    ppResultTcmHpReiErr[0]->Write(uint64_t{0}, 0);
    ppResultTcmHpReiErrRate[0]->Write(0.0f, 0);
    // Has the grid take up the new values; the pump then lets it paint before pixels are read.
    grid.updateResult();
    Pump();
    // Samples the value box just right of the label and near its top edge: with a label 100 wide
    // the point is (102, 3).
    const auto box = [](CGuiResult* w) { return widgetstest::pixelOf(w, w->getLabelWidth() + 2, 3); };
    EXPECT_EQ(box(uneq), PIXEL_red);
    EXPECT_EQ(std::string(uneq->getText()), "3");
    EXPECT_NE(box(ltc), PIXEL_red);
    EXPECT_EQ(box(iec), PIXEL_red);
    EXPECT_EQ(std::string(iec->getText()), "7");
    // A zero must not turn red, otherwise the highlight would say nothing about errors.
    EXPECT_NE(box(rei), PIXEL_red);
    ASSERT_TRUE(Write(0, [] { ppParamRxTcmHpEn[0]->Write(false, 0); })) << m_engine->Refusal();
    page->destroyWindow(0);
}

}  // namespace

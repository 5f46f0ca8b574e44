// The APS timing sheet over the whole engine: the sensor list as the
// engine's rules allow it, in its fixed order and the naming chosen at
// build, the limits the widgets refuse, Start and Stop through the APS
// measurement's status events and the buttons that follow its running flag,
// the rows of repeat mode, the verdict names and colours, the windows'
// places; the E1 APS page's place and close permission; a 30 ms defect timed
// on an STM-1 and, over the loop cable, on an E1 (without it: a fault).
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsRxResults.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/CApsSetup.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// The program's report library writes a saved profile's HTML copy; here a
// page of the test's own stands for it.
int testSetupReport(int port, FILE* stream)
{
    // Returns 0 when the text was written and -1 when fprintf failed.
    return std::fprintf(stream, "<html><body>setup of port %d</body></html>\n", port) > 0 ? 0 : -1;
}
// The comma expression registers the report while the file's globals are set up, before the tests
// run; the bool serves just to give that call a place.
const bool g_profileReport = (CGuiProfile::setSetupReport(testSetupReport), true);

// The sensor values in the order the list offers them, with both namings.
struct SSensor {
    // The number held by the sensor parameter. It isn't the place in the list: LOS is 6 and comes
    // first, None is 5 and comes last.
    int value;
    const char* sdh;
    const char* sonet;
};
// Holds each value from 0 to 18 once. The order of the entries is what the tests check, so a new
// sensor has to be put in at its place in the list, not at the end.
const SSensor kOrder[19] = {
    {6, "LOS", "LOS"},       {7, "LOF", "LOF"},       {12, "SDH FAS", "SONET FAS"}, {8, "B1", "S-BIP"},
    {0, "MS-AIS", "AIS-L"},  {13, "MS-RDI", "RDI-L"}, {14, "MS-REI", "REI-L"},      {9, "B2", "L-BIP"},
    {1, "AU-AIS", "AIS-P"},  {17, "AU-LOP", "LOP-P"}, {10, "B3", "P-BIP"},          {15, "HP-RDI", "RDI-P"},
    {16, "HP-REI", "REI-P"}, {2, "TU-AIS", "AIS-V"},  {11, "2M-LOF", "E1-LOF"},     {3, "2M-AIS", "E1-AIS"},
    {18, "LSS", "LSS"},      {4, "TSE", "TSE"},       {5, "None", "None"},
};
// Sensor values the cases use by name; they have to agree with the entries of kOrder.
constexpr int kMsAis = 0;
constexpr int kTuAis = 2;
constexpr int k2mAis = 3;
constexpr int kNone = 5;
constexpr int kLos = 6;

class ApsTiming : public SdhTools {
protected:
    std::unique_ptr<CApsTimingSheet> Sheet(int port = 0)
    {
        auto sheet = std::make_unique<CApsTimingSheet>(port);
        // Placed 20 pixels down in the page, which makes it visible below whether a window's place
        // is counted from the sheet or from the page.
        EXPECT_EQ(1, sheet->createWindow(0, 20, 800, 380, 3001, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return sheet;
    }
    static CGuiReorderEnumParameter* SensorRow(CApsTimingSheet& sheet)
    {
        // Null when row 1 isn't a list of this kind; Offered then returns an empty list, which the
        // callers check for.
        return dynamic_cast<CGuiReorderEnumParameter*>(sheet.getSetupGrid()->getRow(1));
    }
    // The offered (value, name) pairs as the list holds them now.
    static std::vector<std::pair<int, std::string>> Offered(CApsTimingSheet& sheet)
    {
        std::vector<std::pair<int, std::string>> out;
        CGuiReorderEnumParameter* row = SensorRow(sheet);
        if (!row)
            return out;
        // The choices are built again on each call, so a change of the signal since the last call
        // is seen. A choice without a text becomes an empty string, as a std::string can't be made
        // from null.
        row->CreateData();
        for (int i = 0; i < row->getChoiceCount(); ++i)
            out.emplace_back(row->getChoices()[i].id, row->getChoices()[i].text ? row->getChoices()[i].text : "");
        return out;
    }
    static bool Has(const std::vector<std::pair<int, std::string>>& list, int value)
    {
        for (const auto& e : list)
            if (e.first == value)
                return true;
        return false;
    }
    bool E1(int port)
    {
        // Sets up the receiver only. All five writes go in one Write, and the callers print the
        // engine's refusal when it returns false. A case that also sends an E1 has to set the
        // transmitter itself.
        return Write(port, [&] {
            ppParamRxLine[port]->Write(PDH, 0);
            ppParamRxPortType[port]->Write(EL, 0);
            ppParamRxPdhHiRate[port]->Write(blocktest::values::HI_2M, 0);
            ppParamRxPdhLoRate[port]->Write(blocktest::values::LO_2M, 0);
            ppParamRx2MFraming[port]->Write(1, 0);
        });
    }
    bool Sensor(int port, int value)
    {
        // False means the engine refused the value, which one case below expects while a
        // measurement runs.
        return Write(port, [&] { ppParamRxApsSensor[port]->Write(value, 0); });
    }
    bool Repeat(int port, bool on)
    {
        return Write(port, [&] { ppParamRxApsRepeat[port]->Write(on, 0); });
    }
    // Start (or stop) through the sheet, the events run and the watch's post taken.
    void Press(CApsTimingSheet& sheet, int id)
    {
        // There is no pump here: on return the flag has changed, but the buttons still show the
        // old state until the caller pumps. The tests use that gap to check that the swap waits
        // for the watch's message.
        sheet.onCommand(id, 0, nullptr);
        m_engine->RunEvents();
    }
};

TEST_F(ApsTiming, TheSensorListOffersWhatTheSignalFeedsInItsFixedOrder)
{
    const struct {
        const char* name;
        // For an E1 the rate of -1 just picks the E1 helper in the loop, and the other fields
        // aren't used.
        SStructure structure;  // rate -1: an E1 line
        std::vector<int> present, missing;
    } cases[] = {
        {"STM-1 AU-4 VC-4", {false, STM1, AU4, VC4}, {kMsAis}, {kTuAis, k2mAis}},
        {"STM-1 AU-4 VC-12", {false, STM1, AU4, VC12}, {kMsAis, kTuAis}, {}},
        {"E1", {false, -1, 0, 0}, {k2mAis}, {kMsAis, kTuAis}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The structure is set before the sheet is built, as the naming is taken at that moment.
        ASSERT_TRUE(c.structure.rate < 0 ? E1(0) : Structure(0, c.structure)) << m_engine->Refusal();
        auto sheet = Sheet();
        const auto offered = Offered(*sheet);
        ASSERT_GE(offered.size(), 2u);
        EXPECT_EQ(offered.front().first, kLos);
        EXPECT_EQ(offered.back().first, kNone);
        // Each offered value in the fixed order, under its SDH name.
        size_t next = 0;
        // The offered list may leave entries out but not swap them. The cursor runs forward only:
        // on an E1 it skips from LOS over the missing entries to the next one offered, while an
        // entry that belongs before the cursor isn't found and ends at 19, which fails.
        for (const auto& e : offered) {
            while (next < 19 && kOrder[next].value != e.first)
                ++next;
            ASSERT_LT(next, 19u) << e.second << " out of order";
            EXPECT_EQ(e.second, kOrder[next].sdh);
        }
        for (int v : c.present)
            EXPECT_TRUE(Has(offered, v)) << v;
        for (int v : c.missing)
            EXPECT_FALSE(Has(offered, v)) << v;
        // Checked in every case, though kOrder has a place for it.
        EXPECT_FALSE(Has(offered, 4)) << "TSE is never available";
    }
}

TEST_F(ApsTiming, TheNamingIsChosenWhenTheSheetIsBuilt)
{
    // SONET comes first so that the later change to SDH has a visible effect on the names.
    ASSERT_TRUE(Structure(0, {true, STM1, AU4, VC4})) << m_engine->Refusal();
    auto sheet = Sheet();
    auto names = Offered(*sheet);
    ASSERT_FALSE(names.empty());
    // Looks up each offered value in the table by number, since the list leaves out what the
    // signal doesn't feed.
    for (const auto& e : names) {
        for (const SSensor& s : kOrder) {
            if (s.value == e.first) {
                EXPECT_EQ(e.second, s.sonet);
            }
        }
    }
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // The choices are built anew for the changed signal, yet their names come from what the sheet
    // stored when it was constructed: MS-AIS is still called AIS-L.
    for (const auto& e : Offered(*sheet)) {
        if (e.first == kMsAis) {
            EXPECT_EQ(e.second, "AIS-L") << "kept until the sheet is built again";
        }
    }
    // The old sheet goes before the new one is made, so that two windows with the same id don't
    // stand in the page together.
    sheet.reset();
    auto again = Sheet();
    for (const auto& e : Offered(*again)) {
        if (e.first == kMsAis) {
            EXPECT_EQ(e.second, "MS-AIS");
        }
    }
}

TEST_F(ApsTiming, TheLimitsOutsideTheirRangesAreRefused)
{
    auto sheet = Sheet();
    // Rows 2 and 3 of the setup grid. The casts give null for another kind of row, and the titles
    // make sure the two limits aren't mixed up.
    auto* t1 = dynamic_cast<CGuiUint32Parameter*>(sheet->getSetupGrid()->getRow(2));
    auto* t2 = dynamic_cast<CGuiUint32Parameter*>(sheet->getSetupGrid()->getRow(3));
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t2, nullptr);
    EXPECT_STREQ(t1->getTitle(), "Switch Limit [ms]");
    EXPECT_STREQ(t2->getTitle(), "Gate Time [ms]");
    const struct {
        CGuiUint32Parameter* widget;
        CUint32Parameter* const* param;
        uint32_t value;
        bool accepted;
    } cases[] = {
        {t1, ppParamRxApsT1, 49, false},  {t1, ppParamRxApsT1, 201, false}, {t1, ppParamRxApsT1, 200, true},
        {t1, ppParamRxApsT1, 50, true},   {t2, ppParamRxApsT2, 50, false},  {t2, ppParamRxApsT2, 4001, false},
        {t2, ppParamRxApsT2, 4000, true}, {t2, ppParamRxApsT2, 51, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Read anew for each case, because a refused value must leave whatever the case before it
        // set.
        const uint32_t before = c.param[0]->Read(0);
        c.widget->setValue(c.value);
        // The check reads the engine's parameter and not the widget's text, so a value that was
        // merely displayed wouldn't pass.
        EXPECT_EQ(c.param[0]->Read(0), c.accepted ? c.value : before);
    }
}

TEST_F(ApsTiming, StartAndStopDriveTheMeasurementAndTheButtonsFollowItsFlag)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // MS-AIS can be chosen because the STM-1 structure set above feeds it.
    ASSERT_TRUE(Sensor(0, kMsAis)) << m_engine->Refusal();
    auto sheet = Sheet();
    EXPECT_TRUE(ChildShown(sheet.get(), CApsTimingSheet::ID_START));
    EXPECT_FALSE(ChildShown(sheet.get(), CApsTimingSheet::ID_STOP));

    // Sends the button's command and runs the engine's event. The flag is on at once, and the pump
    // below delivers the notice that swaps Start for Stop.
    Press(*sheet, CApsTimingSheet::ID_START);
    EXPECT_TRUE(ppApsParamMeasure[0]->Read(0)) << m_engine->Refusal();
    EXPECT_TRUE(ChildShown(sheet.get(), CApsTimingSheet::ID_START)) << "until 2341 arrives";
    Pump();
    EXPECT_FALSE(ChildShown(sheet.get(), CApsTimingSheet::ID_START));
    EXPECT_TRUE(ChildShown(sheet.get(), CApsTimingSheet::ID_STOP));
    // The engine refuses the write although LOS is offered for this signal, because the
    // measurement holds its settings while it runs.
    EXPECT_FALSE(Sensor(0, kLos)) << "no change while it runs";

    // Entering while it runs shows Stop at once.
    sheet.reset();
    // Destroying the sheet didn't stop the measurement. The new sheet gets no notice of a change,
    // so it has to read the flag when its window is made.
    auto entered = Sheet();
    EXPECT_FALSE(ChildShown(entered.get(), CApsTimingSheet::ID_START));
    EXPECT_TRUE(ChildShown(entered.get(), CApsTimingSheet::ID_STOP));

    // Stopped from a sheet that didn't start it, which shows that the buttons depend on the flag
    // and not on which sheet was pressed.
    Press(*entered, CApsTimingSheet::ID_STOP);
    EXPECT_FALSE(ppApsParamMeasure[0]->Read(0));
    Pump();
    EXPECT_TRUE(ChildShown(entered.get(), CApsTimingSheet::ID_START));
    EXPECT_FALSE(ChildShown(entered.get(), CApsTimingSheet::ID_STOP));
}

TEST_F(ApsTiming, TheRunningFlagsChangeRepaintsTheBandAndRefreshesTheSetupOnly)
{
    auto sheet = Sheet();
    // The command is sent by hand while the flag stays as it is, so each count shows what the
    // handler itself repaints. It is sent afresh for each window measured.
    const int setupPaints = widgetstest::paintsDuring(
        sheet->getSetupGrid(), [&] { sheet->onCommand(CApsTimingSheet::ID_RUNNING_CHANGED, 0, nullptr); });
    const int resultPaints = widgetstest::paintsDuring(
        sheet->getResultsGrid(), [&] { sheet->onCommand(CApsTimingSheet::ID_RUNNING_CHANGED, 0, nullptr); });
    EXPECT_GE(setupPaints, 1) << "the band covers the setup grid";
    // Results begin at y 140, so the band ends at 169. The grid is painted for that overlap alone;
    // a second paint would mean that the results had been refreshed too.
    EXPECT_EQ(resultPaints, 1) << "the band reaches 29 pixels into the results grid";
    const int sheetPaints = widgetstest::paintsDuring(
        sheet.get(), [&] { sheet->onCommand(CApsTimingSheet::ID_RUNNING_CHANGED, 0, nullptr); });
    EXPECT_EQ(sheetPaints, 1);
}

TEST_F(ApsTiming, RepeatModeAddsTheMaximumAndMinimumRows)
{
    // Set before the sheet is built, so that the first layout is the one for a single test.
    ASSERT_TRUE(Repeat(0, false)) << m_engine->Refusal();
    auto sheet = Sheet();
    CApsTimingResultsGrid* grid = sheet->getResultsGrid();
    const char* const titles[5] = {"Results", "Time [ms]", "Max Time [ms]", "Min Time [ms]", "Result"};
    // All five row objects exist in both modes and have their titles; what repeat mode changes is
    // which of them have a window.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Title(grid->getRow(i)), titles[i]) << i;
    // Collects the numbers of the rows that have a window at the moment of the call.
    auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < 5; ++i)
            if (grid->isCreated(i))
                rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 4}));
    ASSERT_TRUE(Repeat(0, true)) << m_engine->Refusal();
    // The sheet lays its rows out again on this notice, which is sent by hand here; the pump then
    // lets the windows settle.
    sheet->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    // The two new rows go in between the time and the verdict, so the verdict keeps row number 4
    // in both modes.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ApsTiming, TheVerdictShowsItsNameInItsColour)
{
    auto sheet = Sheet();
    auto* verdict = dynamic_cast<CGuiEnumResult*>(sheet->getResultsGrid()->getRow(4));
    ASSERT_NE(verdict, nullptr);
    // Values 0 to 5 have names. 6 is past the last of them and must show a question mark instead
    // of reading beyond the table.
    const struct {
        int value;
        const char* text;
        gal_pixel ink;
    } cases[] = {
        {0, "Pass", PIXEL_green},      {1, "Fail", PIXEL_red},
        {2, "Error", PIXEL_yellow},    {3, "Waiting for trigger", PIXEL_black},
        {4, "Measuring", PIXEL_black}, {5, "Checking", PIXEL_black},
        {6, "?", PIXEL_black},
    };
    // Takes the grid's windows away so that the row can be drawn alone in the page. The row object
    // belongs to the sheet's grid and stays valid as long as the sheet does.
    sheet->destroyWindow(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Written straight into the result, with no measurement behind it, so that each verdict
        // can be shown in turn.
        ppResultApsResult[0]->Write(c.value, 0);
        const widgetstest::SRender r = widgetstest::render(verdict, m_page.get());
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.ink, c.ink);
    }
    // A result without a valid value shows a star, whatever verdict it held before.
    ppResultApsResult[0]->Invalidate(0);
    EXPECT_EQ(widgetstest::render(verdict, m_page.get()).text, "*");
}

TEST_F(ApsTiming, TheWindowsLieWhereTheyBelong)
{
    auto sheet = Sheet();
    const RECT setup = widgetstest::windowPlace(sheet->getSetupGrid());
    const RECT results = widgetstest::windowPlace(sheet->getResultsGrid());
    EXPECT_EQ(sheet->getSetupGrid()->getID(), CApsTimingSheet::ID_SETUP);
    EXPECT_EQ(sheet->getResultsGrid()->getID(), CApsTimingSheet::ID_RESULTS);
    // The sheet itself lies 20 pixels down in its page, so a top of 0 means that places are
    // counted from the parent window.
    EXPECT_EQ(setup.top, 0);
    EXPECT_EQ(setup.bottom - setup.top, 140);
    // The results follow the setup grid without a gap, from 140 to 300, which leaves 80 of the
    // sheet's 380 pixels below them.
    EXPECT_EQ(results.top, 140);
    EXPECT_EQ(results.bottom - results.top, 160);
    EXPECT_EQ(setup.right - setup.left, 800);

    CApsSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    Pump();
    RECT client{0, 0, 0, 0};
    page.getClientRect(&client);
    // The page's sheet fills the client area exactly. It is compared with the area the page
    // reports, so the test doesn't depend on the frame's own borders.
    const RECT placed = widgetstest::windowPlace(page.getSheet());
    EXPECT_EQ(page.getSheet()->getID(), CApsSetup::SHEET_ID);
    EXPECT_EQ(placed.left, client.left);
    EXPECT_EQ(placed.top, client.top);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_EQ(placed.bottom, client.bottom);
    char nav[64] = "";
    page.getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(nav, ">Home>PDH Tools>E1 APS");
    page.destroyWindow(0);
}

TEST_F(ApsTiming, TheE1PageKeepsOpenWhileAMeasurementRuns)
{
    // Built for port index 1, so a page that looked at the flags of port 0 would let itself be
    // closed and fail here.
    CApsSetup page(1);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    Pump();
    EXPECT_EQ(page.isAbleClose(0), 1) << "nothing runs";
    const struct {
        const char* name;
        CBoolParameter** flag;
    } runs[] = {{"byte capture only", ppByteCapParamMeasure}, {"APS measurement", ppApsParamMeasure}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(Write(1, [&] { r.flag[1]->Write(true, 0); })) << m_engine->Refusal();
        // The pass lets the engine act on the written flag; the read after it makes sure that
        // something really runs before the page is asked.
        m_engine->Pass();
        ASSERT_TRUE(r.flag[1]->Read(0));
        // The forced close is asked for first, while no warning has been shown yet, so finding no
        // popup proves that it raised none.
        EXPECT_EQ(page.isAbleClose(1), 1) << "forced";
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
        EXPECT_EQ(page.isAbleClose(0), 0);
        Pump();
        CDialog* warning = m_frame->getPopupDialog(CApsSetup::WARNING_ID);
        ASSERT_NE(warning, nullptr);
        char title[64] = "";
        warning->getCaption(title, sizeof title);
        EXPECT_STREQ(title, "Warning");
        // The second request is refused as well but must not add a popup, which shows once the
        // first has been closed.
        EXPECT_EQ(page.isAbleClose(0), 0) << "asked again while it is open";
        Pump();
        CDialog::closeDialog(warning, 1, 1);
        Pump();
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr) << "there was only the one";
        // Stopped before the next round, so that each flag is tried alone and the page is free to
        // close at the end.
        ASSERT_TRUE(Write(1, [&] { r.flag[1]->Write(false, 0); })) << m_engine->Refusal();
        m_engine->Pass();
    }
    EXPECT_EQ(page.isAbleClose(0), 1);
    page.destroyWindow(0);
}

}  // namespace

namespace {

TEST_F(ApsTiming, PagesAndSheetsGoWithTheirWindowsWhileTheMeasurementRuns)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        ASSERT_TRUE(Write(port, [&] { ppApsParamMeasure[port]->Write(true, 0); })) << m_engine->Refusal();
        // The measurement started here runs through the first two blocks and is stopped in the
        // third, so the next port begins with nothing left running from this one.
        m_engine->Pass();
        {
            // Deleted with its window open: the sheet and its watch go first.
            auto page = std::make_unique<CApsSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            // Stop on show proves that the page's sheet was following a running measurement when
            // it was deleted.
            EXPECT_TRUE(ChildShown(page->getSheet(), CApsTimingSheet::ID_STOP));
        }
        {
            // The profiles page with its list filled, deleted with its window open.
            ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "lab1", port, 0));
            // The page reads the profile saved just above. Both rounds save under the same name
            // and both expect one entry.
            auto profiles = std::make_unique<CProfileSheet>(port, "ostrum-prof");
            ASSERT_EQ(1, profiles->createWindow(0, 0, 800, 420, CProfileSheet::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            ASSERT_NE(profiles->getProfile(), nullptr);
            EXPECT_EQ(profiles->getProfile()->getNameCount(), 1);
        }
        {
            // The flag changes after the sheet's window has gone: nothing is posted to it.
            auto sheet = Sheet(port);
            // Just the window goes; the sheet object lives on while the flag changes, which is the
            // moment when a watch left in place would post to a window that no longer exists.
            sheet->destroyWindow(0);
            ASSERT_TRUE(Write(port, [&] { ppApsParamMeasure[port]->Write(false, 0); })) << m_engine->Refusal();
            m_engine->Pass();
            Pump();
        }
        // Pumped once more after the sheet has been deleted, so that a message still waiting for
        // it would show up here and not in a later round.
        Pump();
    }
}

}  // namespace

namespace {

// The sheet's result row's text now, read back from the screen.
std::string Shown(CApsTimingSheet& sheet, int row, CWnd* parent)
{
    // Draws the row and reads the text back, so the tests compare what a user would see and not
    // the stored result. A row of another kind gives a text that matches no verdict.
    auto* r = dynamic_cast<CGuiResult*>(sheet.getResultsGrid()->getRow(row));
    return r ? widgetstest::render(r, parent).text : "(no row)";
}

TEST_F(ApsTiming, AThirtyMillisecondDefectPassesInThirty)
{
    const struct {
        const char* name;
        bool onPage;
        bool e1;
        // The E1 case stays last: it switches the loop cable on and nothing in this test switches
        // it off again, so the STM-1 cases run without it.
        int sensor;
    } cases[] = {{"the sheet of the SDH/SONET page on an STM-1 with MS-AIS", false, false, kMsAis},
                 {"the E1 APS page's sheet on an STM-1 with MS-AIS", true, false, kMsAis},
                 {"the E1 APS page's sheet on an E1 with 2M-AIS", true, true, k2mAis}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.e1) {
            // An E1 sent and received over the loop cable: without it the
            // receiver's input has no level, and the loss of signal faults
            // the measurement.
            ASSERT_TRUE(Write(0, [&] {
                // The transmitter is set up like the receiver that E1 sets below, with the same
                // rates and framing, because the receiver gets back over the cable what this port
                // sends.
                ppParamTxLine[0]->Write(PDH, 0);
                ppParamTxPortType[0]->Write(EL, 0);
                ppParamTxPdhHiRate[0]->Write(blocktest::values::HI_2M, 0);
                ppParamTxPdhLoRate[0]->Write(blocktest::values::LO_2M, 0);
                ppParamTx2MFraming[0]->Write(1, 0);
            })) << m_engine->Refusal();
            ASSERT_TRUE(E1(0)) << m_engine->Refusal();
            ASSERT_EQ(m_engine->Server().Control("loop on 0"), "ok on 0\n");
        } else {
            ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
        }
        // A search that may start only at position 0 tests for the prefix, so the rest of the
        // answer can differ.
        ASSERT_EQ(m_engine->Server().Control("apsmem 0").rfind("ok", 0), 0u);
        ASSERT_TRUE(Write(0, [&] {
            ppParamRxApsSensor[0]->Write(c.sensor, 0);
            // A switch limit of 50 ms leaves room for the 30 ms defect, so the verdict has to be
            // Pass. Repeat is off so that the measurement ends after one result.
            ppParamRxApsT1[0]->Write(50, 0);
            ppParamRxApsT2[0]->Write(200, 0);
            ppParamRxApsRepeat[0]->Write(false, 0);
        })) << m_engine->Refusal();
        // One of the two owners is filled, depending on the case, and the plain pointer borrows
        // the sheet from it. Both are declared inside the loop, so that each round starts with new
        // windows.
        std::unique_ptr<CApsSetup> page;
        std::unique_ptr<CApsTimingSheet> own;
        CApsTimingSheet* sheet = nullptr;
        if (c.onPage) {
            page = std::make_unique<CApsSetup>(0);
            ASSERT_EQ(1, page->createWindow(0, 0, 800, 420, CApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            Pump();
            sheet = page->getSheet();
        } else {
            own = Sheet();
            sheet = own.get();
        }
        Press(*sheet, CApsTimingSheet::ID_START);
        ASSERT_TRUE(ppApsParamMeasure[0]->Read(0)) << m_engine->Refusal();
        // The clean gate of 200 ms arms it.
        for (int n = 0; n < 50 && Shown(*sheet, 4, m_page.get()) != "Waiting for trigger"; ++n)
            m_engine->Pass();
        // The loop above also ends after 50 passes without success, so the state has to be checked
        // before the defect is sent; a defect sent before the measurement is armed wouldn't be
        // timed.
        ASSERT_EQ(Shown(*sheet, 4, m_page.get()), "Waiting for trigger");
        ASSERT_EQ(m_engine->Server().Control("apsmem 0 defect 0 30").rfind("ok", 0), 0u);
        for (int n = 0; n < 50 && Shown(*sheet, 4, m_page.get()) != "Pass"; ++n)
            m_engine->Pass();
        EXPECT_EQ(Shown(*sheet, 4, m_page.get()), "Pass");
        // The time is checked as drawn in row 1 and then as stored, so a fault in the display can
        // be told from one in the measurement.
        EXPECT_EQ(Shown(*sheet, 1, m_page.get()), "30");
        EXPECT_EQ(ppResultApsTime[0]->Read(0), 30u);
        // The end of the measurement takes the same way as a pressed Stop: the engine's event
        // clears the flag, and the pump brings the notice that shows Start again.
        m_engine->RunEvents();
        Pump();
        EXPECT_FALSE(ppApsParamMeasure[0]->Read(0)) << "a single test ends by itself";
        EXPECT_TRUE(ChildShown(sheet, CApsTimingSheet::ID_START));
        // A page's window is taken down here, while a sheet of the test's own goes with its owner
        // at the end of the round.
        if (page)
            page->destroyWindow(0);
    }
}

TEST_F(ApsTiming, AnE1WithoutItsCableFaultsTheMeasurement)
{
    ASSERT_TRUE(E1(0)) << m_engine->Refusal();
    // Makes sure that no cable is left on from elsewhere; with one, the input could have a level
    // and the fault would not come.
    ASSERT_EQ(m_engine->Server().Control("loop"), "ok off\n");
    ASSERT_TRUE(Write(0, [&] {
        ppParamRxApsSensor[0]->Write(k2mAis, 0);
        // The limits are left as they are, since the fault has to come whatever they say.
        ppParamRxApsRepeat[0]->Write(false, 0);
    })) << m_engine->Refusal();
    CApsSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CApsSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    Pump();
    Press(*page.getSheet(), CApsTimingSheet::ID_START);
    // The start itself is accepted. The missing signal is found while the engine runs its passes,
    // so the flag has to be on first.
    ASSERT_TRUE(ppApsParamMeasure[0]->Read(0)) << m_engine->Refusal();
    // Gives the engine up to 20 passes to report the fault and stops at the first that does; the
    // check after it fails if none did.
    for (int n = 0; n < 20 && Shown(*page.getSheet(), 4, m_page.get()) != "Error"; ++n)
        m_engine->Pass();
    EXPECT_EQ(Shown(*page.getSheet(), 4, m_page.get()), "Error") << "no level at the input: loss of signal";
    m_engine->RunEvents();
    Pump();
    // A fault ends the measurement by itself: nobody pressed Stop, yet the flag is off once the
    // engine's events have run.
    EXPECT_FALSE(ppApsParamMeasure[0]->Read(0));
    page.destroyWindow(0);
}

}  // namespace

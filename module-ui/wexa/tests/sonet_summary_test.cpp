// The three SONET summary sheets on the engine's own results: the sheet a
// SONET tab's mode picks, the eight record lists, the verdict box over SDH
// and PDH records and its DS3 warning, the level cells by interface, the
// setting rows by measurement, the rate and interface texts, the quick
// BERT's pattern order, and building and deleting with windows.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/wexa/CBrennWexaResultsTab.h"
#include "module-ui/wexa/CSdhGuiBigOkResult.h"
#include "module-ui/wexa/CWexaSonetSummarySheets.h"
#include "module-ui/wexa/tests/support/SummaryRecords.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiResult.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Writes and commits the flag on port 0 directly, without going through the fixture's Write. A
// test that uses it has to put the old value back itself.
void Flag(CBoolParameter* flag, bool on)
{
    flag->Write(on, 0);
    flag->Commit(0);
}

// Walks a record list up to the first record whose pCur is null, so a list has to end with such a
// record. A null list gives an empty vector. The result holds pointers, so comparing two of them
// checks identity and order, not values.
template <class TRecord>
std::vector<CBoolResult*> Currents(const TRecord* list)
{
    std::vector<CBoolResult*> out;
    for (const TRecord* r = list; r && r->pCur; ++r)
        out.push_back(r->pCur);
    return out;
}

// Takes element 0, the first port's result, out of each per-port array. The arrays are read at the
// moment of the call, so the engine's results have to exist by then.
template <size_t N>
std::vector<CBoolResult*> Port0(std::initializer_list<CBoolResult* const*> arrays)
{
    std::vector<CBoolResult*> out;
    for (CBoolResult* const* a : arrays)
        out.push_back(a[0]);
    return out;
}

class SonetSummary : public WexaFrame {
protected:
    // The base set-up has to come first: the engine and the frame window that the helpers below
    // use come from it.
    void SetUp() override
    {
        WexaFrame::SetUp();
        wexatest::Started();
    }
    // The SONET line at a rate row of the rate list (rate, port type).
    void Line(int rate, int portType)
    {
        // RX and TX get the same line, rate and port type in one Write, so the engine judges the
        // settings together. If it refuses, the failure shows its reason. The ASSERT leaves this
        // helper, not the test that called it.
        ASSERT_TRUE(Write([&] {
            Put("SONET", 1);
            Put("RX:LINE", 1);
            Put("TX:LINE", 1);
            Put("RX:SDH:RATE", rate);
            Put("TX:SDH:RATE", rate);
            Put("RX:PORT:TYPE", portType);
            Put("TX:PORT:TYPE", portType);
        })) << m_engine->Refusal();
    }
    // Switches the measurement flag of port 0 and reads it back, so a value that did not take
    // fails here and not later in a row check.
    static void Measure(bool on)
    {
        ppParamMeasure[0]->Write(on, 0);
        ppParamMeasure[0]->Commit(0);
        ASSERT_EQ(on, ppParamMeasure[0]->Read(0));
    }
    // Opens the grid as a visible child of the test frame, then runs the pending messages so that
    // its cells can have windows before a test looks at them.
    void Show(CGuiResultGrid* grid)
    {
        ASSERT_EQ(1, grid->createWindow(0, 0, 480, 560, 3001, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    // Finds a cell by caption and gives its text. A missing cell, or one that is not a CGuiResult,
    // gives "(none)", so a comparison fails with readable text instead of a null pointer.
    static const char* TextOf(CWexaSummaryResults& sheet, const char* caption)
    {
        auto* cell = dynamic_cast<CGuiResult*>(sheet.findItem(caption));
        return cell ? cell->getText() : "(none)";
    }
};

TEST_F(SonetSummary, TheTabsModePicksTheSheet)
{
    struct SCase {
        int mode;
        const char* sheet;
    };
    // Mode 7 stands for a value with no sheet of its own: like 0, it has to fall back to the
    // manual sheet.
    const SCase cases[] = {{1, "STS-1 monitor"}, {2, "quick BERT"}, {0, "manual"}, {7, "manual"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        CBrennWexaSonetResultsTab tab("SONET", 0, static_cast<eBrennWexaSonetMode>(c.mode));
        CGuiTabSheet* sheet = tab.getEntry(0)->getTabSheet();
        // "another" remains if no cast matches, so the failure message says so. The manual sheet
        // is tried last; a sheet class derived from it would still be reported under its own type.
        std::string got = "another";
        if (dynamic_cast<CWexaSts1MonitorSummaryResults*>(sheet))
            got = "STS-1 monitor";
        else if (dynamic_cast<CWexaSonetQuickBertSummaryResults*>(sheet))
            got = "quick BERT";
        else if (dynamic_cast<CWexaSonetSummaryResults*>(sheet))
            got = "manual";
        EXPECT_EQ(c.sheet, got);
    }
}

// The lists are compared by pointer against the engine's port 0 results, so a missing, extra,
// swapped or repeated record fails.
TEST_F(SonetSummary, EightListsHoldTheRecordsInOrder)
{
    CWexaSonetSummaryResults sheet("SONET", 0);
    const wexa::SSummaryLists& l = sheet.getLists();
    EXPECT_EQ(Currents(l.los), Port0<1>({ppResultLosCur}));
    EXPECT_EQ(Currents(l.extClk), Port0<1>({ppResultExtClockSyncLossCur}));
    // The HP RDI closes this list at index 17, away from the other HP alarms; the count check
    // further down relies on that place.
    EXPECT_EQ(Currents(l.sdhAlarms),
              Port0<18>({ppResultSdhLofCur, ppResultSdhOofCur, ppResultSdhMsAisCur, ppResultSdhMsRdiCur,
                         ppResultSdhHpUneqCur, ppResultSdhHpPlmCur, ppResultSdhAuLopCur, ppResultSdhAuAisCur,
                         ppResultSdhHpTimCur, ppResultSdhLpUneqCur, ppResultSdhLpPlmCur, ppResultSdhTuLomCur,
                         ppResultSdhTuLopCur, ppResultSdhTuAisCur, ppResultSdhLpRdiCur, ppResultSdhLpRfiCur,
                         ppResultSdhLpTimCur, ppResultSdhHpRdiCur}));
    EXPECT_EQ(Currents(l.sdhErrors),
              Port0<8>({ppResultSdhFasErrCur, ppResultSdhB1ErrCur, ppResultSdhB2ErrCur, ppResultSdhMsReiErrCur,
                        ppResultSdhB3ErrCur, ppResultSdhHpReiErrCur, ppResultSdhLpBipErrCur, ppResultSdhLpReiErrCur}));
    // The order runs by rate: 2, 8, 34, 140 and 45 Mbit/s, then 1.5 Mbit/s. The third entry, index
    // 2, is the 2M LOMF, whose count is checked below.
    EXPECT_EQ(
        Currents(l.pdhAlarms),
        Port0<22>({ppResult2MAisCur,   ppResult2MLofCur,   ppResult2MLomfCur,  ppResult2MRdiCur,  ppResult8MAisCur,
                   ppResult8MLofCur,   ppResult8MRdiCur,   ppResult34MAisCur,  ppResult34MLofCur, ppResult34MRdiCur,
                   ppResult140MAisCur, ppResult140MLofCur, ppResult140MRdiCur, ppResult45MAisCur, ppResult45MLofCur,
                   ppResult45MOofCur,  ppResult45MIdleCur, ppResult45MYellCur, ppResult1M5AisCur, ppResult1M5LofCur,
                   ppResult1M5OofCur,  ppResult1M5YellCur}));
    EXPECT_EQ(Currents(l.pdhErrors),
              Port0<14>({ppResultCodeErrCur, ppResult2MFasErrCur, ppResult2MCrcErrCur, ppResult2MReiErrCur,
                         ppResult8MFasErrCur, ppResult34MFasErrCur, ppResult140MFasErrCur, ppResult45MFasErrCur,
                         ppResult45MMFasErrCur, ppResult45MCParErrCur, ppResult45MParErrCur, ppResult45MReiErrCur,
                         ppResult1M5FasErrCur, ppResult1M5CrcErrCur}));
    EXPECT_EQ(Currents(l.lss), Port0<1>({ppResultLssCur}));
    EXPECT_EQ(Currents(l.bitErrors), Port0<1>({ppResultBitCur}));
    // Each current state with the count of its name; bit errors with the error count.
    EXPECT_EQ(ppResultSdhLofCnt[0], l.sdhAlarms[0].pCnt);
    // Index 17 is the last of the 18 SDH alarms, so together with index 0 this shows that counts
    // and current states stay paired from one end of the list to the other.
    EXPECT_EQ(ppResultSdhHpRdiCnt[0], l.sdhAlarms[17].pCnt);
    EXPECT_EQ(ppResultSdhLpReiErrCnt[0], l.sdhErrors[7].pCnt);
    EXPECT_EQ(ppResult2MLomfCnt[0], l.pdhAlarms[2].pCnt);
    EXPECT_EQ(ppResult1M5CrcErrCnt[0], l.pdhErrors[13].pCnt);
    EXPECT_EQ(ppResultBitErr[0], l.bitErrors[0].pCnt);
    ASSERT_NE(nullptr, dynamic_cast<CSdhGuiBigOkResult*>(sheet.getVerdict()));
    EXPECT_EQ(40, sheet.getVerdict()->getHeight());
}

// Any SDH or PDH record present now turns the box red, the 2 Mbit/s AIS
// like the SDH alarms; suppressed it takes no part.
TEST_F(SonetSummary, AnyLayersRecordGradesTheBox)
{
    CWexaSonetSummaryResults sheet("SONET", 0);
    CGuiBigOkResult* box = sheet.getVerdict();
    const wexa::SSummaryLists& l = sheet.getLists();
    struct SCase {
        const char* name;
        CBoolResult* cur;
        bool suppressed;
        int expected;
    };
    const SCase cases[] = {
        {"2M AIS", ppResult2MAisCur[0], false, CGuiBigOkResult::STATE_ERRORS},
        {"2M AIS suppressed", ppResult2MAisCur[0], true, CGuiBigOkResult::STATE_NONE},
        {"140M LOF", ppResult140MLofCur[0], false, CGuiBigOkResult::STATE_ERRORS},
        {"HP TIM", ppResultSdhHpTimCur[0], false, CGuiBigOkResult::STATE_ERRORS},
        {"LP REI", ppResultSdhLpReiErrCur[0], false, CGuiBigOkResult::STATE_ERRORS},
        {"1.5M OOF", ppResult1M5OofCur[0], false, CGuiBigOkResult::STATE_ERRORS},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the list records out, which grades as STATE_NONE. Whatever the box
        // shows afterwards comes from the one record the case writes.
        AllOut(l);
        box->updateResult();
        EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->getState());
        c.cur->Write(true, 0);
        // With its one written record suppressed, the box has nothing left to grade and stays at
        // STATE_NONE, although the value is true.
        c.cur->WriteSuppressed(c.suppressed, 0);
        box->updateResult();
        EXPECT_EQ(c.expected, box->getState());
        // The record now holds a valid false while the others are still out. One such record is
        // enough for STATE_OK, and as no count was written the box shows no history.
        c.cur->Write(false, 0);
        c.cur->WriteSuppressed(false, 0);
        box->updateResult();
        EXPECT_EQ(CGuiBigOkResult::STATE_OK, box->getState()) << "clean once it cleared";
    }
    // The results belong to the engine, not to the sheet, so they are put out again before the
    // test ends.
    AllOut(l);
}

// The DS3 warning takes the tick it changes on; the grade follows next.
TEST_F(SonetSummary, Ds3WarningSkipsTheGradingTick)
{
    CWexaSts1MonitorSummaryResults sheet("STS-1 Monitor", 0);
    auto* box = dynamic_cast<CSdhGuiBigOkResult*>(sheet.getVerdict());
    ASSERT_NE(nullptr, box);
    const wexa::SSummaryLists& l = sheet.getLists();
    AllOut(l);
    CBoolResult* ds3 = ppResultSdhSts145MCur[0];
    struct SCase {
        const char* name;
        bool valid, suppressed, value, warning;
    };
    // The warning needs all three: a valid result, no suppression and a true value. Each later row
    // breaks one of them.
    const SCase cases[] = {
        {"true", true, false, true, true},
        {"suppressed", true, true, true, false},
        {"not valid", false, false, true, false},
        {"false", true, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An invalid result gets no value written, so the value column plays no part in the "not
        // valid" case.
        if (c.valid)
            ds3->Write(c.value, 0);
        else
            ds3->Invalidate(0);
        ds3->WriteSuppressed(c.suppressed, 0);
        // warningHolds() answers from the result as it stands, with no update in between.
        // getWarning(), used below, is what the box took over at its last updateResult().
        EXPECT_EQ(c.warning, box->warningHolds());
    }
    ds3->WriteSuppressed(false, 0);
    ds3->Write(false, 0);
    // This update brings the box to a known start: no warning, and STATE_NONE because the list
    // records are out.
    box->updateResult();
    ASSERT_FALSE(box->getWarning());
    // The alarm and the DS3 signal appear together. The first update takes only the warning and
    // leaves STATE_NONE; the second one grades the alarm as STATE_ERRORS.
    l.sdhAlarms[0].pCur->Write(true, 0);
    ds3->Write(true, 0);
    box->updateResult();
    EXPECT_TRUE(box->getWarning());
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->getState()) << "no grading on the warning's tick";
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, box->getState());
    ds3->Write(false, 0);
    l.sdhAlarms[0].pCur->Write(false, 0);
    // Clearing works the same way: this update drops the warning and keeps STATE_ERRORS although
    // the alarm is gone, and the next one reaches STATE_OK.
    box->updateResult();
    EXPECT_FALSE(box->getWarning());
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, box->getState());
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, box->getState());
    AllOut(l);
    // The DS3 result is not among the records of the eight lists checked above, so it is
    // invalidated separately.
    ds3->Invalidate(0);
}

// One level result, two cells: dBm while optical, volts while electrical.
TEST_F(SonetSummary, LevelCellsFollowTheInterface)
{
    CWexaSonetQuickBertSummaryResults sheet("SONET BERT", 0);
    CGuiObject* dbm = sheet.findItem("Level");
    CGuiObject* vpp = sheet.findItem("Level Vpp");
    ASSERT_NE(nullptr, dbm);
    ASSERT_NE(nullptr, vpp);
    // Both flags are saved here and put back at the end, because the loop below overwrites them
    // directly.
    const bool optical = ppParamRxOptical[0]->Read(0);
    const bool electrical = ppParamRxElectrical[0]->Read(0);
    Show(&sheet);
    for (bool opt : {true, false}) {
        SCOPED_TRACE(opt);
        Flag(ppParamRxOptical[0], opt);
        Flag(ppParamRxElectrical[0], !opt);
        EXPECT_EQ(opt, dbm->IsValid());
        EXPECT_EQ(!opt, vpp->IsValid());
        ppResultSdhLevel[0]->Write(-3.25f, 0);
        // updateData() lays the sheet out again for the changed interface, so that the cell now
        // valid has a window; updateResult() then fills in its text.
        sheet.updateData();
        sheet.updateResult();
        kit_test_pump();
        CGuiObject* shown = opt ? dbm : vpp;
        ASSERT_NE(HWND_INVALID, shown->getHwnd());
        // -3.25 lies exactly halfway between two one-digit values and is exact in binary, so
        // formatting rounds it to the even digit: -3.2, not -3.3. Both units show the same number.
        EXPECT_STREQ(opt ? "-3.2 dBm" : "-3.2 V", static_cast<CGuiResult*>(shown)->getText());
    }
    Flag(ppParamRxOptical[0], optical);
    Flag(ppParamRxElectrical[0], electrical);
}

// Rows 2 to 4 while idle and 5 to 7 while running on the quick BERT and
// STS-1 monitor sheets; the manual sheet's rows 2 to 4 keep no condition.
TEST_F(SonetSummary, SettingRowsFollowTheMeasurement)
{
    Line(3, 0);
    for (bool measuring : {false, true}) {
        SCOPED_TRACE(measuring);
        Measure(measuring);
        // The sheets are built anew in each state, after the measurement flag is set.
        CWexaSonetQuickBertSummaryResults quick("SONET BERT", 0);
        CWexaSts1MonitorSummaryResults sts1("STS-1 Monitor", 0);
        CWexaSonetSummaryResults manual("SONET", 0);
        for (int row = 1; row <= 6; ++row) {
            SCOPED_TRACE(row + 1);
            // getRow() counts from 0, the test's description from 1: indexes 1 to 3 are rows 2 to
            // 4, and 4 to 6 are rows 5 to 7.
            const bool idleRow = row <= 3;
            ASSERT_NE(nullptr, quick.getRow(row));
            ASSERT_NE(nullptr, sts1.getRow(row));
            // The inequality covers both states. Index 2 while idle gives true != false, so valid;
            // while running true != true, so not valid. Index 5 gives the opposite.
            EXPECT_EQ(idleRow != measuring, quick.getRow(row)->IsValid());
            EXPECT_EQ(idleRow != measuring, sts1.getRow(row)->IsValid());
        }
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row + 1);
            ASSERT_NE(nullptr, manual.getRow(row));
            EXPECT_TRUE(manual.getRow(row)->IsValid());
        }
        EXPECT_NE(nullptr, quick.findItem("Bit Errors"));
        // The row and the found item are the same object, so the cell sits in the slot directly
        // and not inside a row that holds several cells.
        EXPECT_EQ(quick.getRow(14), quick.findItem("Bit Errors")) << "a row of its own";
    }
    Measure(false);
}

// The rate and interface cells name the rate list's row and the interface.
TEST_F(SonetSummary, RateAndInterfaceCells)
{
    struct SCase {
        int rate, portType;
        const char* rateText;
        bool optical;
    };
    const SCase cases[] = {{3, 0, "STS-1", false}, {0, 1, "OC-3", true}, {1, 1, "OC-12", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rateText);
        Line(c.rate, c.portType);
        // The wavelength is written for the electrical case too, so the interface cell has to go
        // by the interface and not by whether a wavelength is present.
        ppResultSdhSfpWavelength[0]->Write(uint16_t{1310}, 0);
        CWexaSonetSummaryResults sheet("SONET", 0);
        Show(&sheet);
        sheet.updateResult();
        kit_test_pump();
        EXPECT_STREQ(c.rateText, TextOf(sheet, g_pRateStr));
        const std::string iface = TextOf(sheet, g_pInterfaceStr);
        if (c.optical)
            EXPECT_EQ("1310nm", iface);
        else
            EXPECT_EQ(g_pElectricalStr, iface);
    }
}

// The quick BERT's "PRBS Pattern" lists the patterns by value.
TEST_F(SonetSummary, QuickBertPatternsInValueOrder)
{
    Line(3, 0);
    Measure(false);
    CWexaSonetQuickBertSummaryResults sheet("SONET BERT", 0);
    auto* choice = dynamic_cast<CGuiEnumParameter*>(sheet.findItem(g_pPRBSPatternStr));
    ASSERT_NE(nullptr, choice);
    // The plain enum parameter is wanted here; the reordering kind could list the patterns in
    // another order than by value.
    EXPECT_EQ(nullptr, dynamic_cast<CGuiDualReorderEnumParameter*>(choice));
    // No window is created in this test, so the choices are built by hand before they are read.
    choice->CreateData();
    // Guards the loop below, which would pass without checking anything on an empty or one-entry
    // list. The strict comparison there also rules out duplicate ids.
    ASSERT_GT(choice->getChoiceCount(), 12);
    for (int i = 1; i < choice->getChoiceCount(); ++i)
        EXPECT_LT(choice->getChoices()[i - 1].id, choice->getChoices()[i].id) << i;
}

// Every slot filled (the STS-1 monitor's last one null), the box in its
// slot; built and deleted with windows on either port and a port without
// engine objects.
TEST_F(SonetSummary, BuildAndDeleteWithWindows)
{
    Line(3, 0);
    // Output is captured across all the builds and deletes so that it can be searched once at the
    // end.
    testing::internal::CaptureStdout();
    for (int port : {0, 1, 2}) {
        for (bool measuring : {false, true}) {
            SCOPED_TRACE(std::to_string(port) + "/" + std::to_string(measuring));
            // This sets port 0's flag whatever port the sheets are built for.
            Measure(measuring);
            auto manual = std::make_unique<CWexaSonetSummaryResults>("SONET", port);
            for (int row = 0; row < CWexaSonetSummaryResults::SLOTS; ++row)
                EXPECT_NE(nullptr, manual->getRow(row)) << row;
            EXPECT_EQ(manual->getVerdict(), manual->getRow(CWexaSonetSummaryResults::VERDICT_ROW));
            Show(manual.get());
            manual->updateResult();
            kit_test_pump();
            // The sheet is deleted while its window is still open and the frame still lives, which
            // is the order this test is about.
            manual.reset();
            auto quick = std::make_unique<CWexaSonetQuickBertSummaryResults>("SONET BERT", port);
            // The second port of this engine has no BERT: its count row stays empty.
            for (int row = 0; row < CWexaSonetQuickBertSummaryResults::SLOTS - (port == 1 ? 1 : 0); ++row)
                EXPECT_NE(nullptr, quick->getRow(row)) << row;
            EXPECT_EQ(quick->getVerdict(), quick->getRow(CWexaSonetQuickBertSummaryResults::VERDICT_ROW));
            Show(quick.get());
            quick->updateResult();
            kit_test_pump();
            quick.reset();
            auto sts1 = std::make_unique<CWexaSts1MonitorSummaryResults>("STS-1 Monitor", port);
            // The last slot is left out of the loop and checked on its own below: it has to be
            // null, on each port and in both measurement states.
            for (int row = 0; row < CWexaSts1MonitorSummaryResults::SLOTS - 1; ++row)
                EXPECT_NE(nullptr, sts1->getRow(row)) << row;
            EXPECT_EQ(nullptr, sts1->getRow(14));
            EXPECT_EQ(sts1->getVerdict(), sts1->getRow(CWexaSts1MonitorSummaryResults::VERDICT_ROW));
            Show(sts1.get());
            sts1->updateResult();
            kit_test_pump();
            sts1.reset();
        }
    }
    Measure(false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, out.find("Evil")) << out;
    // Capturing keeps the output off the console, so it is printed again if something failed.
    if (HasFailure())
        std::printf("%s", out.c_str());
}

}  // namespace

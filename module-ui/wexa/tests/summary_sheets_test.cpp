// The DS1 and DS3 summary sheets on the engine's own results: the rows the
// set-up flag and the measurement show, the verdict box over the sheets'
// record lists, the STS-1 warning of the DS3 box, the value cells' texts,
// and building and deleting with windows.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/wexa/CDs3GuiBigOkResult.h"
#include "module-ui/wexa/CWexaDs1SummaryResults.h"
#include "module-ui/wexa/CWexaDs3SummaryResults.h"
#include "module-ui/wexa/tests/support/SummaryRecords.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiBlankResult.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Every record of a list, by kind.
template <class TRecord>
void EachRecord(TRecord* list, const std::function<void(TRecord&)>& f)
{
    // The list ends at the first record whose pCur is null, and a null list counts as empty, so f
    // may not be called at all.
    for (TRecord* r = list; r && r->pCur; ++r)
        f(*r);
}

// Walks the list with EachRecord up to its end marker, so the closing record with a null pCur is
// not counted.
template <class TRecord>
int Count(TRecord* list)
{
    int n = 0;
    // The template argument is spelled out because a lambda cannot be deduced to
    // std::function<void(TRecord&)>; without it the call does not compile.
    EachRecord<TRecord>(list, [&](TRecord&) { ++n; });
    return n;
}

class SummarySheets : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        wexatest::Started();
    }
    void Mode(bool ds3)
    {
        // The receive and transmit rates go in together, in one Write call, so the two sides
        // agree: 3 and 5 for false, 4 and 6 for true. A failing ASSERT here leaves only this
        // helper, and the calling test runs on.
        ASSERT_TRUE(Write([&] {
            Put("RX:RATE:HI", ds3 ? 4 : 3);
            Put("TX:RATE:HI", ds3 ? 4 : 3);
            Put("RX:RATE:LO", ds3 ? 6 : 5);
            Put("TX:RATE:LO", ds3 ? 6 : 5);
        }));
    }
    // The measurement's switch as a run leaves it (no trigger pass here).
    static void Measure(bool on)
    {
        // Writes and commits the switch of port 0 only, then reads it back, so a value that did
        // not take is reported here and not as a puzzling row state later.
        ppParamMeasure[0]->Write(on, 0);
        ppParamMeasure[0]->Commit(0);
        ASSERT_EQ(on, ppParamMeasure[0]->Read(0));
    }
    void Show(CGuiResultGrid* grid)
    {
        // The grid becomes a child of the fixture's frame, and the pump works off the queued
        // messages before the test looks at any cell.
        ASSERT_EQ(1, grid->createWindow(0, 0, 480, 560, 3001, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    void Hide(CGuiResultGrid* grid)
    {
        // The check makes Hide do nothing for a grid that has no window.
        if (grid->getHwnd() != HWND_INVALID) {
            grid->destroyWindow(0);
            kit_test_pump();
        }
    }
};

TEST_F(SummarySheets, ListsHoldTheRecordsInOrder)
{
    CWexaDs1SummaryResults ds1(0, "DS1", false);
    const wexa::SSummaryLists& a = ds1.getLists();
    EXPECT_EQ(1, Count(a.los));
    // Pointers are compared, not values: a list must refer to the engine's own result objects of
    // port 0, each in its expected place.
    EXPECT_EQ(ppResultLosCur[0], a.los[0].pCur);
    EXPECT_EQ(ppResultLosCnt[0], a.los[0].pCnt);
    EXPECT_EQ(1, Count(a.extClk));
    EXPECT_EQ(ppResultExtClockSyncLossCnt[0], a.extClk[0].pCnt);
    // ASSERT stops the test before a shorter list is indexed past its end. With 4 records, [0] and
    // [3] pin the first and the last.
    ASSERT_EQ(4, Count(a.pdhAlarms));
    EXPECT_EQ(ppResult1M5AisCur[0], a.pdhAlarms[0].pCur);
    EXPECT_EQ(ppResult1M5YellCnt[0], a.pdhAlarms[3].pCnt);
    ASSERT_EQ(3, Count(a.pdhErrors));
    EXPECT_EQ(ppResultCodeErrCur[0], a.pdhErrors[0].pCur);
    EXPECT_EQ(ppResult1M5CrcErrCnt[0], a.pdhErrors[2].pCnt);
    EXPECT_EQ(ppResultLssCur[0], a.lss[0].pCur);
    EXPECT_EQ(ppResultBitErr[0], a.bitErrors[0].pCnt);

    CWexaDs3SummaryResults ds3(0, "DS3", true);
    const wexa::SSummaryLists& b = ds3.getLists();
    // The records picked out put 45M alarms at 0 and 3 and the 1M5 yellow alarm last, at 8. The
    // error list is checked the same way, with 45M records at 2 and 5 and the 1M5 CRC record last,
    // at 7.
    ASSERT_EQ(9, Count(b.pdhAlarms));
    EXPECT_EQ(ppResult45MAisCur[0], b.pdhAlarms[0].pCur);
    EXPECT_EQ(ppResult45MIdleCnt[0], b.pdhAlarms[3].pCnt);
    EXPECT_EQ(ppResult1M5YellCur[0], b.pdhAlarms[8].pCur);
    ASSERT_EQ(8, Count(b.pdhErrors));
    EXPECT_EQ(ppResult45MMFasErrCur[0], b.pdhErrors[2].pCur);
    EXPECT_EQ(ppResult45MReiErrCnt[0], b.pdhErrors[5].pCnt);
    EXPECT_EQ(ppResult1M5CrcErrCur[0], b.pdhErrors[7].pCur);
    EXPECT_EQ(ppResultLosCur[0], b.los[0].pCur);
    EXPECT_EQ(ppResultBitCur[0], b.bitErrors[0].pCur);
    EXPECT_NE(nullptr, dynamic_cast<CDs3GuiBigOkResult*>(ds3.getVerdict()));
    EXPECT_EQ(40, ds3.getVerdict()->getHeight());
}

TEST_F(SummarySheets, ConstructionFillsEverySlot)
{
    for (bool setup : {false, true}) {
        SCOPED_TRACE(setup);
        // The output is captured over the whole life of both sheets, since the inner block
        // destroys them before it is read. Any text with "Evil" in it fails the test.
        testing::internal::CaptureStdout();
        {
            CWexaDs1SummaryResults ds1(0, "DS1", setup);
            CWexaDs3SummaryResults ds3(0, "DS3", setup);
            for (int row = 0; row < CWexaDs1SummaryResults::ROWS; ++row) {
                SCOPED_TRACE(row + 1);
                // Rows count from 0 here but from 1 in the trace. On the plain sheet rows 1 to 3
                // are null pointers: row 2, traced as 3, must exist only when setup is true.
                const bool present = setup || row < 1 || row > 3;
                EXPECT_EQ(present, ds1.getRow(row) != nullptr);
                EXPECT_EQ(present, ds3.getRow(row) != nullptr);
            }
            EXPECT_EQ(ds1.getVerdict(), ds1.getRow(CWexaDs1SummaryResults::VERDICT_ROW));
        }
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string::npos, out.find("Evil")) << out;
    }
}

// Rows 2 to 7 by the set-up flag and the measurement.
TEST_F(SummarySheets, SetupRowsFollowTheMeasurement)
{
    Mode(false);
    struct SCase {
        bool setup, measuring;
        bool setupRows, valueRows;
    };
    // In each case exactly one of the two groups is valid. The set-up rows need both the set-up
    // flag and a measurement that is off; the value rows hold in the other three cases.
    const SCase cases[] = {
        {false, false, false, true},
        {false, true, false, true},
        {true, false, true, false},
        {true, true, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.setup) + "/" + std::to_string(c.measuring));
        // The switch is set before the sheet is built, and the sheet is neither shown nor updated,
        // so IsValid has to answer correctly without a tick.
        Measure(c.measuring);
        CWexaDs1SummaryResults sheet(0, "DS1", c.setup);
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row + 1);
            CGuiObject* o = sheet.getRow(row);
            // A missing row and a row that is not valid count alike, because the plain sheet has
            // no object at all in these rows.
            EXPECT_EQ(c.setupRows, o != nullptr && o->IsValid());
        }
        for (int row = 4; row <= 6; ++row) {
            SCOPED_TRACE(row + 1);
            // Unlike the set-up rows, these must exist on both kinds of sheet; on the set-up sheet
            // they are merely not valid while the measurement is off.
            ASSERT_NE(nullptr, sheet.getRow(row));
            EXPECT_EQ(c.valueRows, sheet.getRow(row)->IsValid());
        }
    }
    Measure(false);
}

// The verdict of one list's record with every other record out.
TEST_F(SummarySheets, VerdictGradesTheRecords)
{
    enum { ERRORS = CGuiBigOkResult::STATE_ERRORS, HISTORY = CGuiBigOkResult::STATE_HISTORY };
    enum { OK = CGuiBigOkResult::STATE_OK, NA = CGuiBigOkResult::STATE_NONE };
    struct SCase {
        const char* name;
        bool curValid, suppressed, current, cntValid;
        unsigned count;
        int expected;
    };
    // A record is graded only when its current state is valid and not suppressed. Then a true
    // state gives errors, a valid count above 0 gives history, and anything else gives OK: a count
    // of 3 beside a false state is history, but the same count marked not valid is OK.
    const SCase cases[] = {
        {"every record out", false, false, false, true, 0, NA},
        {"clean", true, false, false, true, 0, OK},
        {"present", true, false, true, true, 0, ERRORS},
        {"cleared with counted seconds", true, false, false, true, 3, HISTORY},
        {"count not valid", true, false, false, false, 3, OK},
        {"suppressed with a count", true, true, false, true, 3, NA},
        {"suppressed while present", true, true, true, true, 0, NA},
        {"invalid current with a count", false, false, true, true, 5, NA},
    };
    CWexaDs1SummaryResults sheet(0, "DS1", false);
    CGuiBigOkResult* box = sheet.getVerdict();
    const wexa::SSummaryLists& l = sheet.getLists();
    // One alarm record and one error record of each list kind.
    struct SRecord {
        const char* list;
        CBoolResult* cur;
        // Hides the differing count types from the loop below: alarm records take an unsigned,
        // error records a uint64_t.
        std::function<void(unsigned, bool)> count;
    };
    const std::vector<SRecord> records = {
        {"LOS", l.los[0].pCur,
         [&](unsigned n, bool valid) {
             if (valid)
                 l.los[0].pCnt->Write(n, 0);
             else
                 l.los[0].pCnt->Invalidate(0);
         }},
        {"PDH yellow", l.pdhAlarms[3].pCur,
         [&](unsigned n, bool valid) {
             if (valid)
                 l.pdhAlarms[3].pCnt->Write(n, 0);
             else
                 l.pdhAlarms[3].pCnt->Invalidate(0);
         }},
        {"CRC", l.pdhErrors[2].pCur,
         [&](unsigned n, bool valid) {
             if (valid)
                 l.pdhErrors[2].pCnt->Write(uint64_t{n}, 0);
             else
                 l.pdhErrors[2].pCnt->Invalidate(0);
         }},
        {"bit errors", l.bitErrors[0].pCur,
         [&](unsigned n, bool valid) {
             if (valid)
                 l.bitErrors[0].pCnt->Write(uint64_t{n}, 0);
             else
                 l.bitErrors[0].pCnt->Invalidate(0);
         }},
    };
    for (const SRecord& r : records) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(r.list) + ": " + c.name);
            // Each case starts with every record out, so only the record under test can decide the
            // box's state and nothing carries over from the case before.
            AllOut(l);
            // When curValid is false nothing is written, which leaves the current state as AllOut
            // left it. In the last case the true in the table is therefore unused.
            if (c.curValid)
                r.cur->Write(c.current, 0);
            r.cur->WriteSuppressed(c.suppressed, 0);
            r.count(c.count, c.cntValid);
            box->updateResult();
            EXPECT_EQ(c.expected, box->getState());
        }
    }
    AllOut(l);
}

// Port 1 of the plain page, every record out: the prefix with the port
// counted from 1, then "N/A".
TEST_F(SummarySheets, NoVerdictShowsTheTitledPrefix)
{
    // The title's text may go before the sheet does.
    char title[8] = "DS1";
    CWexaDs1SummaryResults sheet(0, title, false);
    // The caller's buffer is overwritten after construction, so "DS1" in the text expected below
    // must come from the sheet's own copy.
    std::snprintf(title, sizeof title, "gone");
    AllOut(sheet.getLists());
    Show(&sheet);
    sheet.getVerdict()->updateResult();
    // The box is invalidated and the queue pumped before the text is read, so the text is checked
    // after the paint.
    sheet.getVerdict()->invalidateRect(nullptr, 0, 0);
    kit_test_pump();
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, sheet.getVerdict()->getState());
    EXPECT_STREQ("Port 1: DS1: N/A", sheet.getVerdict()->getText());
    Hide(&sheet);
}

// The warning takes the tick it changes on; the grade follows on the next.
TEST_F(SummarySheets, Sts1WarningSkipsTheGradingTick)
{
    CWexaDs3SummaryResults sheet(0, "DS3", false);
    auto* box = dynamic_cast<CDs3GuiBigOkResult*>(sheet.getVerdict());
    ASSERT_NE(nullptr, box);
    const wexa::SSummaryLists& l = sheet.getLists();
    AllOut(l);
    CBoolResult* sts1 = ppResult45MSts1Cur[0];
    sts1->WriteSuppressed(false, 0);
    sts1->Write(false, 0);
    // This first tick sets the baseline: no warning and no grade. Without it the later ticks could
    // not be told apart as changes.
    box->updateResult();
    EXPECT_FALSE(box->getWarning());
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->getState());

    struct SCase {
        const char* name;
        bool valid, suppressed, value, warning;
    };
    const SCase cases[] = {
        {"true", true, false, true, true},
        {"suppressed", true, true, true, false},
        {"not valid", false, false, true, false},
        {"false", true, false, false, false},
    };
    // Only warningHolds is asked here, without updateResult, so the warning kept by the box is
    // still false when the loop ends. The condition needs a result that is valid, not suppressed
    // and true at once.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.valid)
            sts1->Write(c.value, 0);
        else
            sts1->Invalidate(0);
        sts1->WriteSuppressed(c.suppressed, 0);
        EXPECT_EQ(c.warning, box->warningHolds());
    }

    // Warning on and an alarm at once: the warning's tick leaves the grade.
    l.los[0].pCur->Write(true, 0);
    sts1->WriteSuppressed(false, 0);
    sts1->Write(true, 0);
    // The warning goes from false to true on this tick, so the state stays at none although LOS is
    // already true. The second update finds the warning unchanged and grades LOS as errors.
    box->updateResult();
    EXPECT_TRUE(box->getWarning());
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->getState());
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, box->getState());
    // Cleared: that tick repaints only, the next grades again.
    sts1->Write(false, 0);
    l.los[0].pCur->Write(false, 0);
    // The same in the other direction: the warning goes from true to false, and the box keeps the
    // old errors for one tick. The next grades LOS, now valid and false with its count still out,
    // as OK and not as history.
    box->updateResult();
    EXPECT_FALSE(box->getWarning());
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, box->getState());
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, box->getState());
    AllOut(l);
    sts1->Invalidate(0);
}

TEST_F(SummarySheets, BlankCellIsValidAndEmpty)
{
    CGuiBlankResult blank(nullptr);
    EXPECT_TRUE(blank.IsValid());
    EXPECT_STREQ("", blank.getText());
    // Capturing the output shows that printing a blank cell writes nothing, not even a line end.
    testing::internal::CaptureStdout();
    blank.onPrint();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

// A count beside a suppressed current state: the verdict box leaves the
// record out, the module's per-layer summary judges the count on its own.
TEST_F(SummarySheets, SuppressedCurrentWithACountByBothRules)
{
    CWexaDs1SummaryResults sheet(0, "DS1", false);
    const wexa::SSummaryLists& l = sheet.getLists();
    AllOut(l);
    // Index 3 is the 1M5 yellow alarm and index 2 of the errors the 1M5 CRC error, the order that
    // ListsHoldTheRecordsInOrder checks.
    sSummaryAlarmResult& yellow = l.pdhAlarms[3];
    yellow.pCur->Write(false, 0);
    yellow.pCur->WriteSuppressed(true, 0);
    // The count's own suppression is taken off, so the flag on the current state is the only thing
    // the two rules can disagree about.
    yellow.pCnt->WriteSuppressed(false, 0);
    yellow.pCnt->Write(4u, 0);
    sSummaryErrorResult& crc = l.pdhErrors[2];
    crc.pCur->Write(false, 0);
    crc.pCur->WriteSuppressed(true, 0);
    crc.pCnt->WriteSuppressed(false, 0);
    crc.pCnt->Write(uint64_t{9}, 0);
    CGuiBigOkResult* box = sheet.getVerdict();
    // IsOk grades one list by itself. With the other records out and this one suppressed, nothing
    // is left to grade.
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->IsOk(l.pdhAlarms));
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->IsOk(l.pdhErrors));
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, box->getState()) << "never yellow";
    // SummaryState gives history for the same records, from the counts 4 and 9, although their
    // current states are suppressed.
    EXPECT_EQ(SUMMARY_HISTORY, SummaryState(l.pdhAlarms));
    EXPECT_EQ(SUMMARY_HISTORY, SummaryState(l.pdhErrors));
    // With a clean record beside it the box says OK, still not yellow.
    l.los[0].pCur->Write(false, 0);
    box->updateResult();
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, box->getState());
    // The suppression set by this test is taken off again before the records are put out.
    yellow.pCur->WriteSuppressed(false, 0);
    crc.pCur->WriteSuppressed(false, 0);
    AllOut(l);
}

TEST_F(SummarySheets, BuildAndDeleteWithWindows)
{
    Mode(true);
    for (bool setup : {false, true}) {
        // Port 2 has no engine objects here: its sheets leave them out.
        for (int port : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(setup) + "/" + std::to_string(port));
            auto ds1 = std::make_unique<CWexaDs1SummaryResults>(port, "DS1", setup);
            Show(ds1.get());
            ds1->updateResult();
            kit_test_pump();
            // The sheet is deleted with its window still open, without Hide, so its destructor has
            // to cope with a live window. It also has to go before the DS3 sheet is shown, because
            // Show uses the id 3001 for both.
            ds1.reset();
            auto ds3 = std::make_unique<CWexaDs3SummaryResults>(port, "DS3", setup);
            Show(ds3.get());
            ds3->updateResult();
            kit_test_pump();
            ds3.reset();
        }
    }
}

}  // namespace

namespace {

// Adds no members; it gives the cell tests a suite name of their own and keeps the helpers of
// SummarySheets.
class SummaryCells : public SummarySheets {};

// A level that is not a number shows "NA"; a result not valid shows "*".
TEST_F(SummaryCells, LevelTexts)
{
    Mode(false);
    CWexaDs1SummaryResults sheet(0, "DS1", false);
    // The cast is null both when no item has this caption and when the item has no text of a
    // CGuiResult to read.
    auto* level = dynamic_cast<CGuiResult*>(sheet.findItem("Level Vpp"));
    ASSERT_NE(nullptr, level);
    Show(&sheet);
    struct SCase {
        const char* name;
        int state;  // 0 invalid, 1 NaN, 2 a value
        const char* text;
    };
    const SCase cases[] = {{"not valid", 0, "*"}, {"not a number", 1, "NA"}, {"a value", 2, "2.4 V"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state == 0)
            ppResult1M5Level[0]->Invalidate(0);
        else if (c.state == 1) {
            // A number is written first, so the result does not stay in the not valid state of the
            // case before, which would show "*" and not "NA".
            ppResult1M5Level[0]->Write(0.0f, 0);
            ppResult1M5Level[0]->WriteNaN(0);
        } else
            ppResult1M5Level[0]->Write(2.4f, 0);
        // The cell takes its text from the engine's result on an update, so each case needs one
        // before the text is read.
        sheet.updateResult();
        kit_test_pump();
        ASSERT_NE(HWND_INVALID, level->getHwnd());
        EXPECT_STREQ(c.text, level->getText());
    }
    Hide(&sheet);
}

// The setting cells' own validity flags, by the set-up flag: on the set-up
// sheet the editable "RX Pattern" shows only while the transmitter is in
// monitor mode; the plain sheet's has no such flag.
TEST_F(SummaryCells, SettingCellsFollowTheirFlags)
{
    Mode(false);
    struct SCase {
        bool setup;
        const char* caption;
        CBoolParameter* flag;
        bool follows;
    };
    // With follows true the item's validity must equal the flag; with false the item must stay
    // valid whatever the flag says. "RX Pattern" and the line code appear once each way, by the
    // sheet they are on.
    const SCase cases[] = {
        {true, "RX Pattern", ppParamTxMonitor[0], true},     {false, "RX Pattern", ppParamTxMonitor[0], false},
        {true, g_pPRBSPatternStr, ppParamTxPrbs[0], true},   {true, g_pLineCodeStr, ppParamTx1m5Line[0], true},
        {false, g_pLineCodeStr, ppParamTx1m5Line[0], false}, {false, "TX Pattern", ppParamTxPrbs[0], true},
    };
    Measure(false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.setup ? "set-up: " : "plain: ") + c.caption);
        CWexaDs1SummaryResults sheet(0, "DS1", c.setup);
        CGuiObject* item = sheet.findItem(c.caption);
        ASSERT_NE(nullptr, item);
        // The flag's value is kept and put back after the loop, so that one case does not change
        // the setting for the next.
        const bool was = c.flag->Read(0);
        for (bool on : {true, false}) {
            c.flag->Write(on, 0);
            c.flag->Commit(0);
            // For the plain "RX Pattern" true is expected for both values of the flag; for the
            // set-up one, true and then false.
            EXPECT_EQ(c.follows ? on : true, item->IsValid()) << on;
        }
        c.flag->Write(was, 0);
        c.flag->Commit(0);
    }
}

// "Bit Errors" goes with the receive BERT; the B8ZS LED is indicator-only;
// the DS1 LEDs of the DS3 sheet go with the DS1 layer; the blank cell is
// valid always.
TEST_F(SummaryCells, ConditionsOfTheCells)
{
    Mode(false);
    CWexaDs1SummaryResults ds1(0, "DS1", false);
    CGuiObject* bits = ds1.findItem("Bit Errors");
    ASSERT_NE(nullptr, bits);
    // The flag is read as it stands and not forced, so the check holds for either value; the DS1
    // LEDs below are checked in the same way.
    EXPECT_EQ(ppParamRxPrbsEn[0]->Read(0), bits->IsValid());
    EXPECT_NE(nullptr, ds1.findItem("B8ZS"));
    EXPECT_NE(nullptr, ds1.findItem("TX Pattern"));
    EXPECT_EQ(nullptr, ds1.findItem(g_pClockSrcStr)) << "the plain sheet has no clock source";

    Mode(true);
    CWexaDs3SummaryResults ds3(0, "DS3", false);
    for (const char* name : {"DS1 AIS", "DS1 LOF", "DS1 Yell", "DS1 FBE"}) {
        SCOPED_TRACE(name);
        CGuiObject* led = ds3.findItem(name);
        ASSERT_NE(nullptr, led);
        EXPECT_EQ(ppParamRxContains1m5[0]->Read(0), led->IsValid());
    }
    CGuiBlankResult* blank = nullptr;
    // More than one item may have an empty caption, so the first four matches are tried until one
    // is a blank cell. A missing match casts to null, and the loop goes on.
    for (int nth = 0; nth < 4 && !blank; ++nth)
        blank = dynamic_cast<CGuiBlankResult*>(ds3.findItem("", nth));
    ASSERT_NE(nullptr, blank);
    EXPECT_TRUE(blank->IsValid());
    EXPECT_NE(nullptr, ds3.findItem("Yellow Alarm"));
    // The second argument counts matches from 0, so 1 asks for the second item with the caption
    // "FBE".
    EXPECT_NE(nullptr, ds3.findItem("FBE", 1)) << "the FBE count after the FBE LED";
}

}  // namespace

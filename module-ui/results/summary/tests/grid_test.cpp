// The summary grid on the kit's screen, with the layer flags, the start time
// and the first result of each list owned by the test (the other slots stay
// empty, so their records are left out): the rows each layer flag brings,
// the SONET or SDH labels chosen once, the ten lists handed to the verdict
// bar, bit errors that turn their own row and the bar red, nothing judged
// before a start, a count beside an invalid current, the printed lines, and
// building and deleting for both ports.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/Result.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/results/summary/CSummaryResults.h"
#include "module-ui/results/summary/tests/support/SummarySlots.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using summarytest::CSlots;

// The first record of each list, in the bar's order.
struct SListResults {
    CBoolResult* cur;
    CResult* cnt;
    // Tells the real type behind cnt: CUint32Result when true, CUint64Result when false.
    // AllClean() casts by it, so a wrong flag would write through the wrong type.
    bool alarm;
};

// SetUp() puts the test's own flags and results into the engine's slots, Build() makes a grid over
// them, and the tests then write values and mostly call Refresh() before they read states. m_lists
// holds the results in list order, so list i belongs to row i + 1: m_lists[0] is the loss of
// signal on row 1, m_lists[9] the bit errors on row 10.
class SummaryGrid : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Several tests set just the flags they need and count on the others being off: the
        // printing test turns on m_sdh alone and expects no PDH line.
        m_extClock = m_slots.Own(ppParamTxClkSrcExt, "T", nullptr, false);
        m_otn = m_slots.Own(ppParamRxOtnLine, "T", nullptr, false);
        m_sdh = m_slots.Own(ppParamRxSdhContains, "T", nullptr, false);
        m_pdh = m_slots.Own(ppParamRxContainsPdh, "T", nullptr, false);
        m_sonet = m_slots.Own(ppParamSonetMode, "T", nullptr, false);
        m_pattern = m_slots.Own(ppParamRxPrbsEn, "T", nullptr, false);
        // A measurement has started: its start time holds a value.
        m_start = m_slots.OwnResult(ppResultStimCnt);
        m_start->Write(1735689600u, 0);
        // The order of these ten calls is the list index. Tests compare m_lists[i] with
        // getAlarmList(i) or getErrorList(i) and take the bit errors by back(), so a pair put
        // elsewhere would check the wrong list. No value is written here: the results stay invalid
        // until a test writes them, which the test for stars builds on.
        Alarm(ppResultLosCur, ppResultLosCnt);
        Alarm(ppResultExtClockSyncLossCur, ppResultExtClockSyncLossCnt);
        Alarm(ppResultOtuLofCur, ppResultOtuLofCnt);
        Error(ppResultOtuFasErrCur, ppResultOtuFasErrCnt);
        Alarm(ppResultSdhLofCur, ppResultSdhLofCnt);
        Error(ppResultSdhFasErrCur, ppResultSdhFasErrCnt);
        Alarm(ppResult2MAisCur, ppResult2MAisCnt);
        Error(ppResultCodeErrCur, ppResultCodeErrCnt);
        Alarm(ppResultLssCur, ppResultLssCnt);
        Error(ppResultBitCur, ppResultBitErr);
    }
    void TearDown() override
    {
        // The grid's window was created under m_frame, so it goes before the base fixture takes
        // its own part down.
        Drop();
        FrameFixture::TearDown();
    }
    void Alarm(CBoolResult** cur, CUint32Result** cnt)
    {
        m_lists.push_back({m_slots.OwnResult(cur), m_slots.OwnResult(cnt), true});
    }
    void Error(CBoolResult** cur, CUint64Result** cnt)
    {
        m_lists.push_back({m_slots.OwnResult(cur), m_slots.OwnResult(cnt), false});
    }
    // Every owned result valid and clean.
    void AllClean()
    {
        // Writing is what makes a result valid: a written false or 0 is judged OK, where an
        // unwritten result is judged not measured.
        for (const SListResults& l : m_lists) {
            l.cur->Write(false, 0);
            if (l.alarm)
                static_cast<CUint32Result*>(l.cnt)->Write(0, 0);
            else
                static_cast<CUint64Result*>(l.cnt)->Write(0, 0);
        }
    }
    // Replaces the grid of an earlier call, so a test may change flags and build again. The
    // pointer returned belongs to m_grid and ends with the next Build() or Drop(). The window
    // check is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    CSummaryResults* Build(int port = 0, bool window = true)
    {
        Drop();
        m_grid.reset(new CSummaryResults(port, nullptr));
        if (window) {
            EXPECT_EQ(1, m_grid->createWindow(0, 0, 520, 400, 3001, m_frame, WS_VISIBLE, 0));
            pump();
        }
        return m_grid.get();
    }
    void Drop()
    {
        // Covers the three states a test can leave: no grid, a grid without a window, and a grid
        // with one. The window is destroyed and its messages pumped while the object still exists.
        // After the reset a second call, such as the one from TearDown(), finds nothing to do.
        if (m_grid && m_grid->getHwnd() != HWND_INVALID) {
            m_grid->destroyWindow(0);
            pump();
        }
        m_grid.reset();
    }
    // Rows redrawn as the grid's timer has them.
    void Refresh()
    {
        // Called directly, so the outcome does not hang on when a timer fires; the pump then lets
        // the repaint through.
        m_grid->updateResult();
        pump();
    }
    // The cast is unchecked and meant for rows 1 to 10; row 11 is the verdict bar, read through
    // getVerdict().
    int StateOf(int row) { return static_cast<CGuiSummaryResult*>(m_grid->getRow(row))->getState(); }
    std::set<int> Created()
    {
        std::set<int> rows;
        for (int i = 0; i < CSummaryResults::ROWS; ++i)
            if (m_grid->isCreated(i))
                rows.insert(i);
        return rows;
    }

    // Declared ahead of m_grid: members are destroyed in reverse, so the grid goes before the
    // results it points to.
    CSlots m_slots;
    CBoolParameter *m_extClock = nullptr, *m_otn = nullptr, *m_sdh = nullptr, *m_pdh = nullptr, *m_sonet = nullptr,
                   *m_pattern = nullptr;
    CUint32Result* m_start = nullptr;
    std::vector<SListResults> m_lists;
    std::unique_ptr<CSummaryResults> m_grid;
};

TEST_F(SummaryGrid, EachLayerFlagBringsItsRowsAndNoneLeavesTheInfoLosAndTheBar)
{
    // Rows 0, 1 and 11 stand in every case. The clock flag adds row 2 and each other flag a pair:
    // OTN 3 and 4, SDH 5 and 6, PDH 7 and 8, pattern 9 and 10. The last case shows that the flags
    // add up and none hides another's rows.
    const struct {
        const char* what;
        bool ext, otn, sdh, pdh, pattern;
        std::set<int> rows;
    } cases[] = {
        {"no layer, internal clock", false, false, false, false, false, {0, 1, 11}},
        {"external clock", true, false, false, false, false, {0, 1, 2, 11}},
        {"OTN", false, true, false, false, false, {0, 1, 3, 4, 11}},
        {"SDH", false, false, true, false, false, {0, 1, 5, 6, 11}},
        {"PDH", false, false, false, true, false, {0, 1, 7, 8, 11}},
        {"pattern", false, false, false, false, true, {0, 1, 9, 10, 11}},
        {"everything", true, true, true, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All five flags are written in each case, so nothing is left over from the one before.
        ASSERT_TRUE(m_slots.Set(m_extClock, c.ext));
        ASSERT_TRUE(m_slots.Set(m_otn, c.otn));
        ASSERT_TRUE(m_slots.Set(m_sdh, c.sdh));
        ASSERT_TRUE(m_slots.Set(m_pdh, c.pdh));
        ASSERT_TRUE(m_slots.Set(m_pattern, c.pattern));
        Build();
        EXPECT_EQ(c.rows, Created());
        RECT bar{0, 0, 0, 0};
        m_grid->getVerdict()->getClientRect(&bar);
        // The bar keeps its 50 pixels whether three rows or twelve share the window.
        EXPECT_EQ(50, bar.bottom - bar.top);
        // Rows that were not created are checked too: getRow() gives an object for each index,
        // shown or not.
        for (int i = 0; i < CSummaryResults::ROWS; ++i)
            EXPECT_EQ(CSummaryResults::LABEL_WIDTH, m_grid->getRow(i)->getLabelWidth()) << i;
    }
}

TEST_F(SummaryGrid, TheLabelsFollowTheSonetModeAtBuildingOnly)
{
    // Indexed by row; rows 0 and 11 carry no title. Only rows 5 to 8 differ between the two
    // tables.
    const std::vector<std::string> sdh = {"",           "LOS Alarm",    "Ext Clk Sync", "OTN Alarms",
                                          "OTN Errors", "SDH Alarms",   "SDH Errors",   "PDH Alarms",
                                          "PDH Errors", "Pattern Sync", "Bit Errors",   ""};
    const std::vector<std::string> sonet = {"",
                                            "LOS Alarm",
                                            "Ext Clk Sync",
                                            "OTN Alarms",
                                            "OTN Errors",
                                            "SONET Alarms",
                                            "SONET Errors",
                                            "DSn/PDH Alarms",
                                            "DSn/PDH Errors",
                                            "Pattern Sync",
                                            "Bit Errors",
                                            ""};
    for (bool mode : {false, true}) {
        SCOPED_TRACE(mode ? "SONET" : "SDH");
        ASSERT_TRUE(m_slots.Set(m_sonet, mode));
        Build();
        // The mode is turned over after building and the rows are refreshed, so a title read again
        // from the parameter would show up. With mode false the grid is built as SDH, the
        // parameter then says SONET, and row 5 must still read "SDH Alarms".
        ASSERT_TRUE(m_slots.Set(m_sonet, !mode));
        Refresh();
        std::vector<std::string> titles;
        for (int i = 0; i < CSummaryResults::ROWS; ++i)
            titles.emplace_back(m_grid->getRow(i)->getTitle());
        EXPECT_EQ(mode ? sonet : sdh, titles);
    }
}

TEST_F(SummaryGrid, TheBarJudgesEachOfTheTenListsAndTheResultsThePortLacksAreLeftOut)
{
    Build();
    for (int list = 0; list < CSummaryResults::LISTS; ++list) {
        SCOPED_TRACE(list);
        const SListResults& l = m_lists[static_cast<size_t>(list)];
        if (l.alarm) {
            sSummaryAlarmResult* records = m_grid->getAlarmList(list);
            ASSERT_NE(nullptr, records);
            // A list has one kind, and the accessor of the other kind gives null for it. Code that
            // walks a list by its index has to find out first which of the two is there.
            EXPECT_EQ(nullptr, m_grid->getErrorList(list));
            EXPECT_EQ(l.cur, records[0].pCur);
            EXPECT_EQ(l.cnt, records[0].pCnt);
            EXPECT_EQ(nullptr, records[1].pCur) << "only the test's results are there";
        } else {
            sSummaryErrorResult* records = m_grid->getErrorList(list);
            ASSERT_NE(nullptr, records);
            EXPECT_EQ(nullptr, m_grid->getAlarmList(list));
            EXPECT_EQ(l.cur, records[0].pCur);
            EXPECT_EQ(l.cnt, records[0].pCnt);
            EXPECT_EQ(nullptr, records[1].pCur);
        }
        // Clears the true that the previous turn left in its list. The bar has to read OK first,
        // so that the errors after the next write can come only from this list.
        AllClean();
        EXPECT_EQ(CGuiBigOkResult::STATE_OK, m_grid->getVerdict()->IsOk());
        // IsOk() judges the lists when it is called, so no Refresh() stands between this write and
        // the check.
        l.cur->Write(true, 0);
        EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, m_grid->getVerdict()->IsOk()) << "the bar judges this list";
    }
}

TEST_F(SummaryGrid, NothingValidShowsStarsAndTheBarNotMeasured)
{
    ASSERT_TRUE(m_slots.Set(m_sdh, true));
    Build();
    Refresh();
    // With only the SDH flag on, these are the shown rows that have a list to judge.
    for (int row : {1, 5, 6}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SUMMARY_NONE, StateOf(row));
        EXPECT_STREQ("*", static_cast<CGuiResult*>(m_grid->getRow(row))->getText());
    }
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, m_grid->getVerdict()->getState());
}

// A verdict "Errors" names its error: bit errors turn their own row red, a
// lost pattern sync its own, and no layer's.
TEST_F(SummaryGrid, ThePatternsErrorsAndSyncLossTurnTheirOwnRowsAndTheBarRed)
{
    ASSERT_TRUE(m_slots.Set(m_extClock, true));
    ASSERT_TRUE(m_slots.Set(m_otn, true));
    ASSERT_TRUE(m_slots.Set(m_sdh, true));
    ASSERT_TRUE(m_slots.Set(m_pdh, true));
    ASSERT_TRUE(m_slots.Set(m_pattern, true));
    for (const int row : {9, 10}) {
        SCOPED_TRACE(row);
        AllClean();
        Build();
        // Row 9 takes the list at LIST_PATTERN_SYNC and row 10 the one after it, the bit errors.
        // The count stays 0, so the red comes from the current result alone.
        m_lists[static_cast<size_t>(CSummaryResults::LIST_PATTERN_SYNC + row - 9)].cur->Write(true, 0);
        Refresh();
        for (int layer = 1; layer <= 8; ++layer)
            EXPECT_EQ(SUMMARY_OK, StateOf(layer)) << layer;
        EXPECT_EQ(SUMMARY_PRESENT, StateOf(row));
        EXPECT_EQ(SUMMARY_OK, StateOf(row == 9 ? 10 : 9));
        EXPECT_STREQ(row == 9 ? "Alarm" : "Error", static_cast<CGuiResult*>(m_grid->getRow(row))->getText());
        EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, m_grid->getVerdict()->getState());
        EXPECT_STREQ("Port 1: Errors", m_grid->getVerdict()->getText());
    }
}

// Before a measurement has started nothing is judged, whatever the live
// results say (an injection's errors, a clean line): every row reads "*" and
// the bar "N/A"; the start's first value brings the verdicts.
TEST_F(SummaryGrid, BeforeAStartNoRowAndNotTheBarGivesAVerdict)
{
    ASSERT_TRUE(m_slots.Set(m_pdh, true));
    ASSERT_TRUE(m_slots.Set(m_pattern, true));
    // Takes back the value SetUp() wrote. The results below are still made valid, so the stars can
    // come only from the missing start.
    m_start->Invalidate(0);
    for (const bool errors : {false, true}) {
        SCOPED_TRACE(errors ? "bit errors injected" : "a clean line");
        AllClean();
        // back() is the bit error list. The case with errors runs last, so its true is still in
        // place when the start is written after the loop.
        m_lists.back().cur->Write(errors, 0);
        Build();
        Refresh();
        for (int row : {1, 7, 8, 9, 10}) {
            EXPECT_EQ(SUMMARY_NONE, StateOf(row)) << row;
            EXPECT_STREQ("*", static_cast<CGuiResult*>(m_grid->getRow(row))->getText()) << row;
        }
        EXPECT_EQ(CGuiBigOkResult::STATE_NONE, m_grid->getVerdict()->getState());
        EXPECT_STREQ("Port 1: N/A", m_grid->getVerdict()->getText());
    }
    // The grid of the last case goes from stars to verdicts by a refresh, without being built
    // again: row 10 is red from its true current, and row 7 is OK because its results are clean.
    m_start->Write(1735689600u, 0);
    Refresh();
    EXPECT_EQ(SUMMARY_PRESENT, StateOf(10));
    EXPECT_EQ(SUMMARY_OK, StateOf(7));
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, m_grid->getVerdict()->getState());
}

TEST_F(SummaryGrid, ACountBesideAnInvalidCurrentTurnsTheItemYellowAndLeavesTheBarNotMeasured)
{
    // List 0 is an alarm list, so its count is a CUint32Result. The current beside it is left
    // unwritten: the row finds no valid current, goes on to the count of 3 and shows history.
    static_cast<CUint32Result*>(m_lists[0].cnt)->Write(3, 0);
    Build();
    Refresh();
    EXPECT_EQ(SUMMARY_HISTORY, StateOf(1));
    EXPECT_STREQ("Alarms detected", static_cast<CGuiResult*>(m_grid->getRow(1))->getText());
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, m_grid->getVerdict()->getState());
    EXPECT_STREQ("Port 1: N/A", m_grid->getVerdict()->getText());
}

TEST_F(SummaryGrid, PrintingListsTheShownRowsWithTheirCurrentStates)
{
    ASSERT_TRUE(m_slots.Set(m_sdh, true));
    AllClean();
    // The current is true while its count stays 0, so the printed "Alarm" can come only from the
    // current.
    m_lists[0].cur->Write(true, 0);
    Build();
    // Flushed here so that text buffered earlier stays out of the capture, and again after the
    // print so that the lines are in it.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    m_grid->onPrint();
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("LOS Alarm\tAlarm\n")) << out;
    EXPECT_NE(std::string::npos, out.find("SDH Alarms\tOK\n")) << out;
    EXPECT_NE(std::string::npos, out.find("SDH Errors\tOK\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("PDH")) << "a row not shown is not printed";
}

TEST_F(SummaryGrid, BuiltAndDeletedForBothPortsWithAndWithoutItsWindow)
{
    for (int port : {0, 1}) {
        for (bool window : {false, true}) {
            SCOPED_TRACE(std::to_string(port) + (window ? " with its window" : " alone"));
            CSummaryResults* grid = Build(port, window);
            EXPECT_EQ(port, grid->getVerdict()->getPort());
            if (window)
                Refresh();
            Drop();
        }
    }
    // Deleted while its window stands: the destructor takes the window down.
    Build(0, true);
    // Goes round Drop(), which would destroy the window first. TearDown() then finds m_grid empty.
    m_grid.reset();
    pump();
}

}  // namespace

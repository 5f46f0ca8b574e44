// The verdict bar: the verdict of its items once the port's measurement has
// started (nothing before it), its text and colours, and the text cut at 99
// characters.
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/ResultManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace widgetstest;

namespace {

// Puts its own start times into the global ppResultStimCnt slots for the length of a test. The old
// pointers and the test mode are saved by the member initialisers, which run before SetUp changes
// anything.
class SummaryResultTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Both ports' measurements have started: their start times hold a value.
        ppResultStimCnt[0] = &m_start;
        ppResultStimCnt[1] = &m_secondStart;
        // Written for both ports, so that a bar finds a started measurement whichever port it
        // judges.
        m_start.Write(1735689600u, 0);
        m_secondStart.Write(1735689600u, 0);
    }
    void TearDown() override
    {
        // The slots point at members of this fixture, so they must be put back before the fixture
        // is destroyed.
        ppResultStimCnt[0] = m_pSavedStarts[0];
        ppResultStimCnt[1] = m_pSavedStarts[1];
        g_nTestMode = m_savedMode;
        FrameFixture::TearDown();
    }
    // Paints the bar and reads its text and its background back.
    std::string show(CGuiBigOkResult& bar)
    {
        // Makes and destroys a window on every call, so one bar can be shown again for each case
        // of a loop.
        EXPECT_EQ(1, bar.createWindow(0, 0, 400, 50, 8, m_frame));
        pump();
        // Read while the window still exists. The text comes from the bar itself and can be
        // fetched afterwards.
        m_back = pixelOf(&bar, 2, 2);
        bar.destroyWindow(0);
        pump();
        return bar.getText();
    }

    CResultManager m_results;
    CBoolResult m_los{&m_results, "LOS:CUR", false};
    CUint32Result m_losSecs{&m_results, "LOS:CNT", false};
    CBoolResult m_lof{&m_results, "LOF:CUR", false};
    CUint32Result m_lofSecs{&m_results, "LOF:CNT", false};
    CBoolResult m_b1{&m_results, "B1:CUR", false};
    CUint64Result m_b1Count{&m_results, "B1:CNT", false};
    // The pair of null pointers ends a list, since AddResult is given no count. A new entry has to
    // go in front of it.
    sSummaryAlarmResult m_alarms[3] = {{&m_los, &m_losSecs}, {&m_lof, &m_lofSecs}, {nullptr, nullptr}};
    sSummaryErrorResult m_errors[2] = {{&m_b1, &m_b1Count}, {nullptr, nullptr}};
    CUint32Result m_start{&m_results, "STIM:CNT", false};
    CUint32Result m_secondStart{&m_results, "STIM:CNT", false};
    CUint32Result* m_pSavedStarts[2] = {ppResultStimCnt[0], ppResultStimCnt[1]};
    gal_pixel m_back = 0;
    int m_savedMode = g_nTestMode;
};

// Live results before any start (an injection's errors, a clean line) are no
// verdict: the bar reads "N/A" on white until the start time holds a value.
TEST_F(SummaryResultTest, BeforeAStartTheBarJudgesNothing)
{
    g_nTestMode = 0;
    CGuiBigOkResult bar(0, "");
    bar.AddResult(m_alarms);
    bar.AddResult(m_errors);
    m_los.Write(false, 0);
    m_losSecs.Write(0, 0);
    // Takes the start away again that SetUp had written for port 1.
    m_start.Invalidate(0);
    for (const bool errors : {false, true}) {
        SCOPED_TRACE(errors ? "errors injected" : "a clean line");
        m_b1.Write(errors, 0);
        m_b1Count.Write(0, 0);
        bar.updateResult();
        EXPECT_EQ(CGuiBigOkResult::STATE_NONE, bar.IsOk());
        EXPECT_EQ("Port 1: N/A", show(bar));
        EXPECT_EQ(PIXEL_lightwhite, m_back);
    }
    // The second round left m_b1 on. The same results that gave no verdict a moment ago are now
    // judged as errors, with only the start time changed.
    m_start.Write(1735689600u, 0);
    bar.updateResult();
    EXPECT_EQ("Port 1: Errors", show(bar));
    EXPECT_EQ(PIXEL_red, m_back);
    bar.RemoveResult(m_alarms);
    bar.RemoveResult(m_errors);
}

TEST_F(SummaryResultTest, TheBarShowsTheWorstVerdictInItsColours)
{
    g_nTestMode = 0;
    CGuiBigOkResult bar(0, "");
    EXPECT_EQ("Port 1: N/A", show(bar)) << "nothing to judge";
    EXPECT_EQ(PIXEL_lightwhite, m_back);

    bar.AddResult(m_alarms);
    // Neither alarm has been written yet, so the list is there but has nothing valid in it. LOF
    // stays that way through the whole test, and LOS alone decides the cases below.
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, bar.getState()) << "invalid entries are skipped";
    // The first and the last case both have the alarm on. Suppression takes the entry out
    // altogether, current state and history alike, and with no other valid entry the bar falls
    // back to "N/A" and not to "OK".
    struct SCase {
        const char* what;
        int los, losSecs;
        bool suppressed;
        const char* text;
        gal_pixel back;
    } cases[] = {
        {"on", 1, 0, false, "Port 1: Errors", PIXEL_red},
        {"earlier", 0, 3, false, "Port 1: Errors detected/(HISTORY)", PIXEL_yellow},
        {"clear", 0, 0, false, "Port 1: No errors - OK", PIXEL_green},
        {"suppressed counts as absent", 1, 3, true, "Port 1: N/A", PIXEL_lightwhite},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_los.Write(c.los != 0, 0);
        m_los.WriteSuppressed(c.suppressed, 0);
        m_losSecs.Write(static_cast<uint32_t>(c.losSecs), 0);
        bar.updateResult();
        EXPECT_EQ(c.text, show(bar));
        EXPECT_EQ(c.back, m_back);
    }
    bar.RemoveResult(m_alarms);
}

TEST_F(SummaryResultTest, ItemsCombineToTheSmallerVerdict)
{
    // The two lists are given different verdicts on purpose: the alarms are clear, while the error
    // is off now but has counted 12.
    CGuiBigOkResult bar(0, "");
    m_los.Write(false, 0);
    m_losSecs.Write(0, 0);
    m_lof.Write(false, 0);
    m_lofSecs.Write(0, 0);
    m_b1.Write(false, 0);
    m_b1Count.Write(12, 0);
    // With a list as argument IsOk judges just that list, which need not have been added. Without
    // one it judges everything added so far.
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, bar.IsOk(m_alarms));
    EXPECT_EQ(CGuiBigOkResult::STATE_HISTORY, bar.IsOk(m_errors));
    bar.AddResult(m_alarms);
    bar.AddResult(m_errors);
    // The state is already right after AddResult, without a call of updateResult.
    EXPECT_EQ(CGuiBigOkResult::STATE_HISTORY, bar.getState());
    m_lof.Write(true, 0);
    // IsOk() reads the results afresh, so the alarm shows at once.
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, bar.IsOk());

    // Twice added, once removed: both go.
    bar.AddResult(m_alarms);
    bar.RemoveResult(m_alarms);
    // LOF is still on, so a copy of the alarm list left behind would give STATE_ERRORS here.
    EXPECT_EQ(CGuiBigOkResult::STATE_HISTORY, bar.IsOk());
    bar.RemoveResult(m_errors);
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, bar.IsOk());
}

TEST_F(SummaryResultTest, ThePortTextFollowsTheTestModeAndTheTitle)
{
    m_los.Write(false, 0);
    m_losSecs.Write(0, 0);
    // Keeps LOF out of the verdict, so that the clear LOS alone gives "OK".
    m_lof.Invalidate(0);
    // In this mode the text says port 2 although the bar was built with 0. In mode 2 below, the
    // bar is built with 1 and a title, which stands between the port and the verdict.
    g_nTestMode = 1;
    CGuiBigOkResult second(0, "");
    second.AddResult(m_alarms);
    EXPECT_EQ("Port 2: No errors - OK", show(second));
    second.RemoveResult(m_alarms);
    g_nTestMode = 2;
    CGuiBigOkResult titled(1, "SDH");
    titled.AddResult(m_alarms);
    EXPECT_EQ("Port 2: SDH: No errors - OK", show(titled));
    titled.RemoveResult(m_alarms);
}

TEST_F(SummaryResultTest, ATextOverNinetyNineCharactersIsCut)
{
    g_nTestMode = 0;
    const std::string title(120, 'T');
    CGuiBigOkResult bar(0, title.c_str());
    // "Port 1: " takes 8 characters, which leaves 91 of the title's 120. The verdict that would
    // follow is cut off completely.
    const std::string text = show(bar);
    EXPECT_EQ(99u, text.size());
    EXPECT_EQ("Port 1: " + std::string(91, 'T'), text);
}

TEST_F(SummaryResultTest, TheBarIsRedrawnOnlyWhenTheVerdictChanges)
{
    CGuiBigOkResult bar(0, "");
    m_los.Write(false, 0);
    m_losSecs.Write(0, 0);
    m_lof.Invalidate(0);
    bar.AddResult(m_alarms);
    ASSERT_EQ(1, bar.createWindow(0, 0, 400, 50, 8, m_frame));
    pump();
    // Started after the first paint has been dispatched, so the trace holds only what the two
    // refreshes cause.
    kit_test_trace_start();
    bar.updateResult();
    pump();
    KIT_TRACE_ENTRY entry;
    int paints = 0;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_PAINT && entry.hwnd == bar.getHwnd())
            ++paints;
    EXPECT_EQ(0, paints);
    m_los.Write(true, 0);
    bar.updateResult();
    pump();
    // Reads the same trace again from its beginning. The first pass found no paint, so all that is
    // counted now comes from the change to "on".
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_PAINT && entry.hwnd == bar.getHwnd())
            ++paints;
    kit_test_trace_stop();
    // At least one, as the kit may split or repeat a paint; the colour below shows that the new
    // verdict was drawn.
    EXPECT_GE(paints, 1);
    EXPECT_EQ(PIXEL_red, pixelOf(&bar, 2, 2));
    bar.destroyWindow(0);
    bar.RemoveResult(m_alarms);
}

}  // namespace

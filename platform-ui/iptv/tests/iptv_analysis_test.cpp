// The IPTV Analysis tab: the number forms of its cells, the stream
// detection box and retry question on an injected monotonic clock, the
// saved object, the TS and streams summaries from one report, and the
// Details container with its Audio and ETR 290 views.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisViews.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "platform-ui/iptv/tests/support/IptvGoldenReport.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/features/IptvNumberText.h"
#include "store/features/KestaIptvXml.h"

#include <cstdlib>
#include <mxml.h>
#include <string>

using namespace iptvtest;

namespace {

// Stands in for the monotonic seconds, so a ten-second wait passes by assignment.
int32_t g_now = 1000;
int32_t testNow()
{
    return g_now;
}

// Starts each test with the Analysis tab open on a blank report, that is, without stream data.
// Tests change m_report or g_now and then call maintain(); nothing is expected to reach the cells
// or boxes before that, except where a view is newly opened.
class IptvAnalysis : public IptvTest {
protected:
    void SetUp() override
    {
        IptvTest::SetUp();
        g_now = 1000;
        // In place before the page and its tab are made, so the tab does not start on the real
        // clock.
        CKestaIPTV_Analysis::s_pfnNow = testNow;
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        setChannel(m_page, "239.1.2.3", "5000");
        m_report = kestaIptvReportOf(m_page->m_pIptvClient);
        ASSERT_NE(nullptr, m_report);
        *m_report = stIPC_IPTV_analys();
        m_page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
        settle();
        m_tab = dynamic_cast<CKestaIPTV_Analysis*>(m_page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
        ASSERT_NE(nullptr, m_tab);
    }
    void TearDown() override
    {
        // Boxes left by a test are closed through the tab while it and the test clock still exist;
        // only then does the base fixture take the page down.
        for (int id : {CKestaIPTV_Analysis::IDD_DETECTING, CKestaIPTV_Analysis::IDD_RETRY})
            if (m_frame && m_frame->getPopupDialog(id))
                m_tab->closePopupDialog(id, 0);
        settle();
        CKestaIPTV_Analysis::s_pfnNow = nullptr;
        IptvTest::TearDown();
    }
    // One report cycle, with the work it queued carried out before the caller checks anything.
    void maintain()
    {
        m_tab->onMaintain(1);
        settle();
    }
    CDialog* box(int id) { return m_frame->getPopupDialog(id); }
    std::string boxText(int id) { return caption(box(id), CInfoDialog::IDC_INFOTEXT); }
    // A missing box gives 0, so a test that compares two widths must also check that the second is
    // above 0.
    int width(int id)
    {
        RECT rc{0, 0, 0, 0};
        if (box(id))
            box(id)->getWindowRect(&rc);
        return rc.right - rc.left;
    }
    // The Yes/No buttons the box holds.
    int yesNoButtons(int id)
    {
        // The box is looked up in the loop condition, so a missing box counts as no buttons
        // instead of being dereferenced.
        int n = 0;
        const _QUOR_CTRLDATA* b = CInfoDialog::getBtmBtnPtr(2);
        for (int i = 0; box(id) && i < CInfoDialog::getBtmBtnNum(2); ++i)
            n += box(id)->getChild(b[i].id) ? 1 : 0;
        return n;
    }
    // Ends the box with the result a button would give: 6 is IDYES and 7 is IDNO.
    void answer(int id, int result)
    {
        m_tab->closePopupDialog(id, result);
        settle();
    }
    CWnd* sub(int id) { return m_tab->getChild(id); }
    // Sub tabs start at id 101, so the index passed is 0, 1 or 2 for 101, 102 or 103.
    void toSub(int id)
    {
        m_tab->onTabChangeNotify(id, id - 101);
        settle();
    }

    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTV_Analysis* m_tab = nullptr;
    stIPC_IPTV_analys* m_report = nullptr;
};

const char* const kDetecting = "IPTV stream detecting now.\nPlease wait.";
// The closing line feed is part of the text; the comparisons are exact.
const char* const kRetry = "IPTV stream detecting failed, would you like to retry ?\n";

TEST(IptvAnalysisNumbers, BandwidthScoreFractionAndShareTexts)
{
    // Units step at 1024 and 1048576: 5000000 / 1048576 gives 4.768 Mbps, while 1048575 is still
    // 1023.999 kbps. Negative values stay in plain bps.
    const struct {
        int64_t v;
        const char* text;
    } bandwidths[] = {{5000000, "4.768 Mbps"},    {2048, "2.000 kbps"},    {1024, "1.000 kbps"}, {1023, "1023 bps"},
                      {1048575, "1023.999 kbps"}, {1048576, "1.000 Mbps"}, {-5, "-5 bps"},       {-1, "-1 bps"}};
    for (const auto& c : bandwidths)
        EXPECT_EQ(c.text, kesta_iptv_bandwidth_text(c.v)) << c.v;
    // Scores carry eight fraction bits: 1024 / 256 is 4.00, and 1100 / 256 is 4.297, shown as
    // 4.30.
    EXPECT_EQ("4.00", kesta_iptv_score_text(1024));
    EXPECT_EQ("4.30", kesta_iptv_score_text(1100));
    // The value is a fraction of 2 to the power 32, so 2147483648 is one half; the second argument
    // asks for three decimals.
    EXPECT_EQ("0.500", kesta_iptv_fraction_text(2147483648u, 3));
    // Shares are percentages of the total: 512 / 1048576 * 100 is 0.0488, shown as 0.049. A zero
    // or negative total gives 0.000 instead of a division, and a share above 100 is not cut off.
    const struct {
        double bw;
        int32_t total;
        const char* text;
    } shares[] = {{512, 1048576, "0.049"},
                  {512, 0, "0.000"},
                  {512, -4, "0.000"},
                  {4294967295.0, 1048576, "409600.000"},
                  {1048576, 1048576, "100.000"}};
    for (const auto& c : shares) {
        // The flag must make no difference to these values, so both settings are held to the same
        // text.
        EXPECT_EQ(c.text, kestaIptvShareText(c.bw, c.total, false)) << c.bw << "/" << c.total;
        EXPECT_EQ(c.text, kestaIptvShareText(c.bw, c.total, true)) << c.bw << "/" << c.total;
    }
}

TEST(IptvAnalysisNumbers, TransportErrorsAndProgramPositions)
{
    stIPC_IPTV_analys r;
    fillGolden(&r);
    // Sync Byte 20 + PAT 30 + Continuity 50 + PTS 150 + PID 80.
    EXPECT_EQ(330, CKestaIPTV_Analysis_TS::transportErrors(r));
    // The positions are held between 1 and 24: no programs, or a negative count, still leaves one
    // position, and 100 gives 24.
    const struct {
        int32_t programs;
        int positions;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {24, 24}, {100, 24}};
    for (const auto& c : cases)
        EXPECT_EQ(c.positions, CKestaIPTV_Analysis_TS::programPositions(c.programs)) << c.programs;
}

// Walks the clock over both sides of the limit, first from SetTimer and then from the Yes answer,
// to show that the answer starts a full new wait.
TEST_F(IptvAnalysis, WithoutStreamDataTheDetectionBoxThenAfterTenSecondsTheRetryQuestion)
{
    m_tab->SetTimer();
    maintain();
    ASSERT_NE(nullptr, box(104));
    EXPECT_EQ(kDetecting, boxText(104));
    const int detectingWidth = width(104);
    EXPECT_EQ(0, yesNoButtons(104));
    // Within 10 s a report only replaces the text.
    dynamic_cast<CInfoDialog*>(box(104))->setInfoText("old");
    // Exactly ten seconds after the start is still within the wait; the question needs the
    // eleventh, at 1011.
    g_now = 1010;
    maintain();
    EXPECT_EQ(kDetecting, boxText(104));
    EXPECT_EQ(nullptr, box(105));
    g_now = 1011;
    maintain();
    ASSERT_NE(nullptr, box(105));
    EXPECT_EQ(kRetry, boxText(105));
    // Another size class than the detection box's.
    EXPECT_NE(detectingWidth, width(105));
    EXPECT_GT(width(105), 0);
    EXPECT_EQ(2, yesNoButtons(105));
    // Yes: another 10 s without a question.
    answer(105, 6);
    EXPECT_EQ(1011, m_tab->detectStart());
    // Ten seconds after the restart at 1011 there is no question yet; at 1022 it is back.
    g_now = 1021;
    maintain();
    EXPECT_EQ(nullptr, box(105));
    g_now = 1022;
    maintain();
    EXPECT_NE(nullptr, box(105));
}

TEST_F(IptvAnalysis, BeforeSetTimerNeverTheRetryQuestion)
{
    // Deleting the tab leaves the pointer from SetUp stale, so m_tab is looked up again before it
    // is used. The new tab has not started its count.
    m_page->deleteAnalysisUI();
    m_page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
    settle();
    m_tab = dynamic_cast<CKestaIPTV_Analysis*>(m_page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
    ASSERT_NE(nullptr, m_tab);
    EXPECT_EQ(0, m_tab->detectStart());
    // A start of 0 means that no count is running. Taken as a time, it would put even 1000 far
    // beyond the ten seconds and bring up the question.
    for (int32_t t : {1000, 1011, 5000, 100000}) {
        g_now = t;
        maintain();
        EXPECT_NE(nullptr, box(104)) << t;
        EXPECT_EQ(nullptr, box(105)) << t;
    }
}

TEST_F(IptvAnalysis, NoEndsOurAnalyserClosesTheBoxAndStopIsStillOffered)
{
    // SetTimer is not called in this test; the question at 1011 shows that starting the test began
    // the count.
    m_page->iptvTestStart();
    settle();
    ASSERT_GT(m_page->analyserPid(), 0);
    maintain();
    g_now = 1011;
    maintain();
    ASSERT_NE(nullptr, box(105));
    // Kept because the page gives -1 once the analyser has ended.
    const pid_t child = m_page->analyserPid();
    answer(105, 7);
    EXPECT_EQ(-1, m_page->analyserPid());
    // Signal 0 only asks whether the process exists. A child that has ended but was not waited for
    // still exists, so a failure here shows that it was reaped.
    EXPECT_NE(0, kill(child, 0)) << "the child is reaped, not left";
    EXPECT_EQ(nullptr, box(104));
    // Answering No ends the program but not the test as the page sees it, so Stop is still allowed
    // and is used here to finish.
    EXPECT_EQ(1, m_page->m_bAnalysRunning);
    EXPECT_EQ(1, m_page->isAbleIPTVTestStop());
    m_page->iptvTestStop();
}

TEST_F(IptvAnalysis, StreamDataClosesTheDetectionBox)
{
    // The box needs no SetTimer; a report without stream data is enough to raise it.
    maintain();
    ASSERT_NE(nullptr, box(104));
    // A single audio packet, with no video at all, already counts as stream data.
    m_report->set_audio_packets(1);
    maintain();
    EXPECT_EQ(nullptr, box(104));
    EXPECT_EQ(nullptr, box(105));
}

TEST_F(IptvAnalysis, SavingGivesTheAnalysisResultWithTheSetupCopied)
{
    char name[256] = "x";
    CStoreOBJ_base* result = m_tab->getSavingOBJ(name, sizeof name);
    EXPECT_STREQ("IPTV Analys Result", name);
    ASSERT_EQ(m_page->m_pIptvClient->getResultOBJ_analys(), result);
    // Asking again without a name buffer must give the same object and write no name.
    EXPECT_EQ(result, m_tab->getSavingOBJ(nullptr, 0));
    EXPECT_EQ(0, m_tab->saveResultBegin(result, name));
    // Turns a tree into text and deletes it, so a node must not be used after this call. The
    // string from mxmlSaveAllocString belongs to the caller and is released with free.
    auto text = [](mxml_node_t* top) {
        char* s = mxmlSaveAllocString(top, MXML_NO_CALLBACK);
        std::string out = s ? s : "";
        std::free(s);
        mxmlDelete(top);
        return out;
    };
    mxml_node_t* saved = mxmlNewXML("1.0");
    auto* doc = dynamic_cast<CKestaResult_IpIPTV_Analys*>(result);
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(0, doc->onSaveImpl_meassetup(saved, "x"));
    // The expected text is made from the profile's present setup, so equality shows that the setup
    // reached the result. Looking for the channel address as well rules out two texts that match
    // but lack the channel.
    mxml_node_t* want = mxmlNewXML("1.0");
    mxml_save_iptvanalys_setup_v1(
        want, static_cast<stIPTV_analys_setup*>(m_page->m_pIptvClient->getProfileOBJ_analys()->getStoreBuffPtr()));
    const std::string got = text(saved);
    EXPECT_NE(std::string::npos, got.find("239.1.2.3"));
    EXPECT_EQ(text(want), got);
}

TEST_F(IptvAnalysis, TheTsSummaryFromOneReportAndItsSpinBox)
{
    auto* ts = dynamic_cast<CKestaIPTV_Analysis_TS*>(sub(101));
    ASSERT_NE(nullptr, ts);
    // On a blank report even a maintain leaves the cell empty, not "0".
    maintain();
    EXPECT_EQ("", caption(ts, 101));
    fillGolden(m_report);
    maintain();
    // The shares are taken of the 1.000 Mbps in cell 106: 5000000 / 1048576 * 100 gives 476.837
    // for video, and 2048 gives 0.195 for audio.
    const struct {
        int id;
        const char* text;
    } cells[] = {{101, "3"},     {102, "1"},          {103, "330"},        {105, "5"},          {106, "1.000 Mbps"},
                 {107, "100"},   {108, "90000"},      {109, "1"},          {110, "4.768 Mbps"}, {111, "476.837"},
                 {112, "80000"}, {113, "2"},          {114, "2.000 kbps"}, {115, "0.195"},      {116, "9000"},
                 {117, "2"},     {118, "1.500 kbps"}, {119, "0.146"},      {120, "81"},         {121, "0"},
                 {122, "0"},     {123, "0"},          {124, "0"}};
    for (const auto& c : cells)
        EXPECT_EQ(c.text, caption(ts, c.id)) << c.id;
    int size = 0, index = -1;
    ASSERT_NE(nullptr, ts->programBox());
    ts->programBox()->getSize(&size);
    EXPECT_EQ(3, size);
    // Moving the spin box changes only its position.
    ts->programBox()->setCurIndex(2);
    // The selection command is sent by hand after the index is set, so the test does not depend on
    // the box sending it.
    ts->onCommand(CKestaIPTV_Analysis_TS::IDC_PROGRAM, CKestaIPTV_Analysis_TS::SPIN_SELECTED, nullptr);
    settle();
    EXPECT_EQ(2, ts->selectedProgram());
    ts->programBox()->getCurIndex(&index);
    EXPECT_EQ(2, index);
    for (const auto& c : cells)
        EXPECT_EQ(c.text, caption(ts, c.id)) << c.id;
    // With no programs the box keeps one position, and below it 100 programs give 24, the same
    // limits that programPositions applies.
    m_report->set_actual_programs(0);
    maintain();
    ts->programBox()->getSize(&size);
    EXPECT_EQ(1, size);
    m_report->set_actual_programs(100);
    maintain();
    ts->programBox()->getSize(&size);
    EXPECT_EQ(24, size);
}

TEST_F(IptvAnalysis, TheStreamsSummaryShowsCaptionsUntilStreamDataThenItsRows)
{
    toSub(102);
    CWnd* streams = sub(102);
    ASSERT_NE(nullptr, streams);
    // Only the sub tab in use exists; opening the streams summary has removed the TS summary.
    EXPECT_EQ(nullptr, sub(101));
    maintain();
    for (int id = 102; id <= 133; ++id)
        EXPECT_EQ("", caption(streams, id)) << id;
    fillGolden(m_report);
    maintain();
    // A row takes eight ids in a run, starting with its PID cell: 102 to 109 for PAT and 126 to
    // 133 for audio. The checks below add 0 to 7 to that first id.
    const struct {
        int pid;
        const char *st, *pidText, *type, *bw, *share, *packets;
    } rows[] = {
        {102, "PAT", "0", "PSI", "512 bps", "0.049", "40"},
        {110, "PMT", "4096", "PSI", "1.000 kbps", "0.098", "41"},
        {118, "VIDEO", "256", "ES", "4.768 Mbps", "476.837", "80000"},
        {126, "AUDIO", "257", "ES", "2.000 kbps", "0.195", "9000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.st);
        EXPECT_EQ(r.pidText, caption(streams, r.pid));
        EXPECT_EQ(r.st, caption(streams, r.pid + 1));
        EXPECT_EQ(r.type, caption(streams, r.pid + 2));
        EXPECT_EQ("7", caption(streams, r.pid + 3));
        EXPECT_EQ(r.bw, caption(streams, r.pid + 4));
        EXPECT_EQ(r.share, caption(streams, r.pid + 5));
        EXPECT_EQ("OK", caption(streams, r.pid + 6));
        EXPECT_EQ(r.packets, caption(streams, r.pid + 7));
    }
    // The four rows make up a single page, so the selector has one position.
    int size = 0;
    auto* page = dynamic_cast<CHorizSpinBox*>(streams->getChild(CKestaIPTV_Analysis_Streams::IDC_PAGE));
    ASSERT_NE(nullptr, page);
    page->getSize(&size);
    EXPECT_EQ(1, size);
}

TEST_F(IptvAnalysis, DetailsStartOnThePidMapAndPassMaintainToTheAudioAndEtrViews)
{
    fillGolden(m_report);
    toSub(103);
    auto* details = dynamic_cast<CKestaIPTV_Analysis_Details*>(sub(103));
    ASSERT_NE(nullptr, details);
    EXPECT_NE(nullptr, details->getChild(101));
    details->onTabChangeNotify(103, 2);
    settle();
    EXPECT_EQ(nullptr, details->getChild(101));
    CWnd* audio = details->getChild(103);
    ASSERT_NE(nullptr, audio);
    // There is no maintain between opening the view and these checks, so the view must fill itself
    // from the report as it opens.
    const struct {
        int id;
        const char* text;
    } audioCells[] = {{101, "4.00"},  {102, "5.00"},     {103, "4.30"},
                      {104, "0.500"}, {105, "1023 bps"}, {106, "1.000 Mbps"}};
    for (const auto& c : audioCells)
        EXPECT_EQ(c.text, caption(audio, c.id)) << c.id;
    // Stream counts both 0: nothing changes; the container's maintain reaches the view.
    m_report->set_video_packets(0);
    m_report->set_audio_packets(0);
    // The score changes while both packet counts are 0, and the cell must keep 4.00. One audio
    // packet then lets the same value through as 0.00, which shows that the maintain reaches the
    // view and that the missing stream data held it back.
    m_report->set_mosa_min(0);
    maintain();
    EXPECT_EQ("4.00", caption(audio, 101));
    m_report->set_audio_packets(1);
    maintain();
    EXPECT_EQ("0.00", caption(audio, 101));

    details->onTabChangeNotify(104, 3);
    settle();
    CWnd* etr = details->getChild(104);
    ASSERT_NE(nullptr, etr);
    EXPECT_EQ(nullptr, details->getChild(103));
    // Cell 101 + k shows 10 * (k + 1), so the cells run from 10 to 150, except the fourth, whose
    // -1 must appear as it is.
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(k == 3 ? "-1" : std::to_string(10 * (k + 1)), caption(etr, 101 + k)) << k;
}

TEST_F(IptvAnalysis, TheEtrViewKeepsItsCellsEmptyWithoutStreamData)
{
    toSub(103);
    auto* details = dynamic_cast<CKestaIPTV_Analysis_Details*>(sub(103));
    ASSERT_NE(nullptr, details);
    details->onTabChangeNotify(104, 3);
    settle();
    // The maintain gives the view its chance to write; on a blank report the cells must stay empty
    // and not turn to 0.
    maintain();
    for (int id = 101; id <= 115; ++id)
        EXPECT_EQ("", caption(details->getChild(104), id)) << id;
}

}  // namespace

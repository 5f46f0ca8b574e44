// The Analysis tab on a frame buffer of its own: the TS summary, the
// streams summary, the PID map, the four Video pages and the ETR 290 view
// of one report, and the detection box then the retry question, by
// regions of the screenshot.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "platform-ui/iptv/tests/support/IptvGoldenReport.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"

#include <functional>
#include <string>

using namespace iptvtest;

namespace {

// The seconds the tab takes as the present time; tests set it instead of waiting.
int32_t g_screenNow = 1000;
int32_t screenNow()
{
    return g_screenNow;
}

// Opens the page on a channel with a blank report. m_report points at the report of the page's own
// client, so a test edits it in place and calls maintain() to bring the change to the screen.
class IptvAnalysisScreen : public IptvTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        IptvTest::SetUp();
        g_screenNow = 1000;
        // Installed before the page opens, so a tab made later starts on the test clock.
        CKestaIPTV_Analysis::s_pfnNow = screenNow;
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        setChannel(m_page, "239.1.2.3", "5000");
        m_report = kestaIptvReportOf(m_page->m_pIptvClient);
        ASSERT_NE(nullptr, m_report);
        *m_report = stIPC_IPTV_analys();
    }
    void TearDown() override
    {
        // A test that stops early can leave either box open, and m_tab stays null when
        // openAnalysis was not reached. The boxes go before the clock and the base fixture are
        // taken down.
        for (int id : {CKestaIPTV_Analysis::IDD_DETECTING, CKestaIPTV_Analysis::IDD_RETRY})
            if (m_tab && m_frame && m_frame->getPopupDialog(id))
                m_tab->closePopupDialog(id, 0);
        settle();
        CKestaIPTV_Analysis::s_pfnNow = nullptr;
        IptvTest::TearDown();
    }
    // Kept out of SetUp so that a test can fill the report before the tab exists, or leave it
    // blank.
    void openAnalysis()
    {
        m_page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
        settle();
        m_tab = dynamic_cast<CKestaIPTV_Analysis*>(m_page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
        ASSERT_NE(nullptr, m_tab);
    }
    void maintain()
    {
        m_tab->onMaintain(1);
        settle();
    }
    // Takes the top left pixel as the background and counts the pixels that differ from it, so an
    // evenly coloured cell gives 0.
    static int ink(const guitest::CShot& s, const RECT& rc) { return s.countOther(rc, s.at(rc.left, rc.top)); }
    // Counts unequal pixels; the right and bottom edges are not included.
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    // Outstanding work is run before the dump, so a shot taken straight after a change shows its
    // result.
    guitest::CShot shot()
    {
        settle();
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    // Every cell drawn with ink, and the one whose value changes redrawn
    // while the others stay as they were.
    void expectCells(CWnd* view, int first, int last, int changed, const std::function<void()>& change)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
        ASSERT_NE(nullptr, view);
        const guitest::CShot before = shot();
        for (int id = first; id <= last; ++id) {
            CWnd* cell = view->getChild(id);
            ASSERT_NE(nullptr, cell) << id;
            EXPECT_GT(ink(before, clientOnScreen(cell)), 0) << id;
        }
        change();
        maintain();
        const guitest::CShot after = shot();
        // The comparison works both ways: the changed cell must have at least one different pixel,
        // and the others none. A cell that fails to update and a neighbour that is drawn anew with
        // other pixels both fail here.
        for (int id = first; id <= last; ++id)
            EXPECT_EQ(id == changed, differ(before, after, clientOnScreen(view->getChild(id))) > 0) << id;
    }
    CWnd* sub(int id) { return m_tab->getChild(id); }
    CWnd* box(int id) { return m_frame->getPopupDialog(id); }

    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTV_Analysis* m_tab = nullptr;
    stIPC_IPTV_analys* m_report = nullptr;
};

TEST_F(IptvAnalysisScreen, TheSummariesAndTheEtrViewOfOneReport)
{
    // Filled before the tab opens, so the first maintain already finds stream data and raises no
    // detection box.
    fillGolden(m_report);
    openAnalysis();
    maintain();
    ASSERT_EQ(nullptr, box(CKestaIPTV_Analysis::IDD_DETECTING)) << "stream data: no detection box";
    {
        SCOPED_TRACE("TS summary");
        // Video packets 80000 -> 80001, then programs 3 -> 12 (the spin
        // box, 104, lies between the two runs of cells).
        expectCells(sub(101), 105, 124, 112, [&] { m_report->set_video_packets(80001); });
        expectCells(sub(101), 101, 103, 101, [&] { m_report->set_actual_programs(12); });
    }
    // The second argument is the tab's index, which follows the id: 102 is 1 and 103 is 2.
    m_tab->onTabChangeNotify(102, 1);
    maintain();
    {
        SCOPED_TRACE("streams summary");
        // The audio row's packet count 9000 -> 9001.
        expectCells(sub(102), 102, 133, 133, [&] { m_report->set_audio_packets(9001); });
    }
    m_tab->onTabChangeNotify(103, 2);
    maintain();
    auto* details = dynamic_cast<CKestaIPTV_Analysis_Details*>(sub(103));
    ASSERT_NE(nullptr, details);
    details->onTabChangeNotify(CKestaIPTV_Analysis_Details::IDT_ETR, 3);
    maintain();
    {
        // The counts are 32-bit words from byte 10008, so the fourth lies at 10020. Cells start at
        // id 101, which puts it in 104.
        SCOPED_TRACE("ETR 290");
        // The fourth count -1 -> 7.
        expectCells(details->getChild(CKestaIPTV_Analysis_Details::IDT_ETR), 101, 115, 104,
                    [&] { record_put_le(m_report->data() + 10008 + 4 * 3, 4, 7); });
    }
}

// Follows one failed detection by pixels: no box, the box, the question, then the box again. Each
// shot is compared with an earlier one, so their order matters.
TEST_F(IptvAnalysisScreen, TheDetectionBoxThenTheRetryQuestionAnsweredYesOnTheScreen)
{
    openAnalysis();
    const guitest::CShot empty = shot();
    // A cell without a text has no ink: the summaries' ink is their texts.
    ASSERT_NE(nullptr, sub(101));
    for (int id : {101, 105, 124})
        EXPECT_EQ(0, ink(empty, clientOnScreen(sub(101)->getChild(id)))) << id;
    // Starts the count at 1000; without it the retry question would not come.
    m_tab->SetTimer();
    maintain();
    CWnd* detecting = box(CKestaIPTV_Analysis::IDD_DETECTING);
    ASSERT_NE(nullptr, detecting);
    const RECT detectingArea = clientOnScreen(detecting);
    const guitest::CShot first = shot();
    EXPECT_GT(differ(empty, first, detectingArea), 0) << "the detection box drawn";
    EXPECT_GT(ink(first, clientOnScreen(detecting->getChild(CInfoDialog::IDC_INFOTEXT))), 0);

    // Eleven seconds after the start, the first whole second past the ten-second wait.
    g_screenNow = 1011;
    maintain();
    CWnd* retry = box(CKestaIPTV_Analysis::IDD_RETRY);
    ASSERT_NE(nullptr, retry);
    const RECT retryArea = clientOnScreen(retry);
    const guitest::CShot question = shot();
    EXPECT_GT(differ(first, question, retryArea), 0) << "the retry question over the box";
    EXPECT_GT(ink(question, clientOnScreen(retry->getChild(CInfoDialog::IDC_INFOTEXT))), 0);
    // Button set 2 is the Yes/No pair, so the loop checks that both buttons exist and are drawn.
    const _QUOR_CTRLDATA* buttons = CInfoDialog::getBtmBtnPtr(2);
    for (int i = 0; i < CInfoDialog::getBtmBtnNum(2); ++i) {
        CWnd* b = retry->getChild(buttons[i].id);
        ASSERT_NE(nullptr, b) << buttons[i].id;
        EXPECT_GT(ink(question, clientOnScreen(b)), 0) << buttons[i].id;
    }

    // Yes tapped: the question goes, the box stays and 10 s start again.
    const RECT yes = clientOnScreen(retry->getChild(IDYES));
    // The clock moves on before the tap, so a restarted count reads 1012 and cannot be mistaken
    // for the 1011 at which the question appeared.
    g_screenNow = 1012;
    ASSERT_TRUE(m_screen->input("tap " + std::to_string((yes.left + yes.right) / 2) + " " +
                                    std::to_string((yes.top + yes.bottom) / 2),
                                MSG_LBUTTONUP));
    settle();
    EXPECT_EQ(nullptr, box(CKestaIPTV_Analysis::IDD_RETRY));
    EXPECT_EQ(1012, m_tab->detectStart());
    ASSERT_NE(nullptr, box(CKestaIPTV_Analysis::IDD_DETECTING));
    const guitest::CShot after = shot();
    // No pixel may differ from the first shot of the box, so no trace of the question may remain
    // there. The screen outside that area is not compared.
    EXPECT_EQ(0, differ(first, after, detectingArea)) << "back to the detection box alone";
}

// Changes one value per view and expects one redrawn cell. The PID used, 0x1FFF, is the largest
// that fits the 13 bits of a transport stream PID.
TEST_F(IptvAnalysisScreen, ThePidMapAndTheFourVideoPagesOfOneReport)
{
    fillGolden(m_report);
    openAnalysis();
    m_tab->onTabChangeNotify(103, 2);
    maintain();
    auto* details = dynamic_cast<CKestaIPTV_Analysis_Details*>(sub(103));
    ASSERT_NE(nullptr, details);
    CWnd* pidMap = details->getChild(CKestaIPTV_Analysis_Details::IDT_PIDMAP);
    {
        SCOPED_TRACE("PID map");
        ASSERT_NE(nullptr, pidMap);
        const guitest::CShot s = shot();
        // The selector shows the first program's number.
        EXPECT_GT(ink(s, clientOnScreen(pidMap->getChild(101))), 0);
        // The video PID 256 -> 8191.
        expectCells(pidMap, 102, 114, 105, [&] { m_report->programs(0)->set_video_pid(0x1FFF); });
    }
    details->onTabChangeNotify(CKestaIPTV_Analysis_Details::IDT_VIDEO, 1);
    maintain();
    // The id comes to 102, the Video tab opened just above with index 1.
    auto* video = dynamic_cast<CKestaIPTV_Analysis_Details_Video*>(details->getChild(2 - 1 + 101));
    ASSERT_NE(nullptr, video);
    // Each page's value cells, the one whose word changes redrawn.
    const struct {
        // first and last bound the page's cell ids, both included; changed is the cell that shows
        // the edited word.
        int first, last, changed;
        // offset counts bytes from the start of the report, and word is the new 32-bit value
        // stored there in little-endian order. On the first page, 2048 goes to byte 9512 and cell
        // 114 must change.
        uint32_t offset, word;
    } pages[] = {
        {102, 116, 114, 9512, 2048}, {117, 138, 121, 9524, 7}, {141, 155, 141, 9628, 101}, {156, 175, 175, 9772, 0}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE("Video page " + std::to_string(p + 1));
        // Each round relies on the tap that ended the one before, so a missed page turn stops the
        // test here instead of failing on unrelated cells.
        ASSERT_EQ(p, video->currentPage());
        // Page 2 has ids without cells between its rows.
        std::vector<int> ids;
        for (int id = pages[p].first; id <= pages[p].last; ++id)
            if (video->getChild(id))
                ids.push_back(id);
        // Taken anew for each page. Words changed on earlier pages stay in the report, and a fresh
        // shot keeps them out of this comparison.
        const guitest::CShot before = shot();
        for (int id : ids)
            EXPECT_GT(ink(before, clientOnScreen(video->getChild(id))), 0) << id;
        EXPECT_GT(ink(before, clientOnScreen(video->pageBox())), 0);
        record_put_le(m_report->data() + pages[p].offset, 4, pages[p].word);
        maintain();
        const guitest::CShot after = shot();
        for (int id : ids)
            EXPECT_EQ(id == pages[p].changed, differ(before, after, clientOnScreen(video->getChild(id))) > 0) << id;
        // The right arrow tapped: the next page.
        const RECT box = clientOnScreen(video->pageBox());
        // The arrow is taken as a square at the right end, as wide as the box is high. For a box
        // from 100 to 300 across and 20 to 60 down, h is 40 and the tap lands at 280, 40.
        const int h = box.bottom - box.top;
        ASSERT_TRUE(m_screen->input("tap " + std::to_string(box.right - h / 2) + " " +
                                        std::to_string((box.top + box.bottom) / 2),
                                    MSG_LBUTTONUP));
        settle();
        // The fourth tap wraps round from page 3 to page 0.
        EXPECT_EQ((p + 1) % 4, video->currentPage());
    }
}

}  // namespace

// The PID map and the Video view of the Analysis tab's Details: their
// number forms, the program selector, the picture class, the four Video
// pages and their stepping, from the golden report.
#include "gui/framework/CComboBox.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "platform-ui/iptv/tests/support/IptvGoldenReport.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/features/IptvNumberText.h"

#include <cstring>
#include <string>
#include <vector>

using namespace iptvtest;

namespace {

using PIDMap = CKestaIPTV_Analysis_Details_PIDMap;
using Video = CKestaIPTV_Analysis_Details_Video;

// Counts direct children. A null argument to getNextChild asks for the first child, and the walk
// ends at the null after the last one.
int childCount(CWnd* w)
{
    int n = 0;
    for (CWnd* c = w->getNextChild(nullptr); c; c = w->getNextChild(c))
        ++n;
    return n;
}

// A control id and the text that its cell must show.
struct SCellText {
    int id;
    const char* text;
};

// The golden report's Video cells, page by page.
const std::vector<SCellText> kPages[4] = {
    {{102, "4.00"},
     {103, "5.00"},
     {104, "4.30"},
     {105, "0.500"},
     {106, "3.00"},
     {107, "3.91"},
     {108, "3.52"},
     {109, "0.250"},
     {110, "2.00"},
     {111, "2.73"},
     {112, "2.34"},
     {113, "0.000"},
     {114, "4.00"},
     {115, "32.00dB"},
     {116, "32.50dB"}},
    {{117, "3.624 Mbps"},
     {118, "4.000 Mbps"},
     {121, "1023 bps"},
     {122, "1.000 kbps"},
     {125, "1023.999 kbps"},
     {126, "1.000 Mbps"},
     {129, "-5 bps"},
     {130, "-2147483648 bps"},
     {133, "2.000 kbps"},
     {134, "4.000 kbps"},
     {137, "0 bps"},
     {138, "512 bps"}},
    {{141, "100"},
     {142, "2"},
     {143, "0.250"},
     {144, "200"},
     {145, "-2147483648"},
     {146, "-0.500"},
     {147, "300"},
     {148, "3"},
     {149, "0.250"},
     {150, "0"},
     {151, "0"},
     {152, "0.000"},
     {153, "5"},
     {154, "-1"},
     {155, "0.000"}},
    {{156, "1000"},   {157, "10"},    {158, "5"},     {159, "0.250"},       {160, "2000"},
     {161, "20"},     {162, "6"},     {163, "0.250"}, {164, "3000"},        {165, "30"},
     {166, "7"},      {167, "0.000"}, {168, "4000"},  {169, "-2147483647"}, {170, "8"},
     {171, "-0.500"}, {172, "5000"},  {173, "50"},    {174, "9"},           {175, "0.125"}},
};
// Grid controls per page, the spin box not counted.
const int kGridControls[4] = {26, 21, 24, 30};

// Opens the page on Analysis, then its Details. The tests change the client's report in place
// through m_report and call maintain() to have the views read it again.
class IptvDetails : public IptvTest {
protected:
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        // This points at the client's own record, not a copy. It is reset to an empty report
        // before the Analysis tab opens, so the views start without stream data.
        m_report = kestaIptvReportOf(m_page->m_pIptvClient);
        ASSERT_NE(nullptr, m_report);
        *m_report = stIPC_IPTV_analys();
        m_page->onTabChangeNotify(CKestaIPTVTestPage::IDT_ANALYSIS, 1);
        settle();
        m_tab = dynamic_cast<CKestaIPTV_Analysis*>(m_page->getChild(CKestaIPTVTestPage::IDT_ANALYSIS));
        ASSERT_NE(nullptr, m_tab);
        m_tab->onTabChangeNotify(103, 2);
        settle();
        m_details = dynamic_cast<CKestaIPTV_Analysis_Details*>(m_tab->getChild(103));
        ASSERT_NE(nullptr, m_details);
    }
    // Closes the two dialogs the Analysis tab may have opened while the tab still exists. The
    // pointers are checked because a failed assertion in SetUp can leave them null.
    void TearDown() override
    {
        for (int id : {CKestaIPTV_Analysis::IDD_DETECTING, CKestaIPTV_Analysis::IDD_RETRY})
            if (m_frame && m_tab && m_frame->getPopupDialog(id))
                m_tab->closePopupDialog(id, 0);
        settle();
        IptvTest::TearDown();
    }
    // Sends the maintain to the Analysis tab and not to the view itself, so the way down through
    // Details is covered too.
    void maintain()
    {
        m_tab->onMaintain(1);
        settle();
    }
    PIDMap* pidMap() { return dynamic_cast<PIDMap*>(m_details->getChild(CKestaIPTV_Analysis_Details::IDT_PIDMAP)); }
    Video* video() { return dynamic_cast<Video*>(m_details->getChild(CKestaIPTV_Analysis_Details::IDT_VIDEO)); }
    CComboBox* selector() { return dynamic_cast<CComboBox*>(pidMap()->getChild(PIDMap::IDC_PROGRAM)); }
    // Gives each selector item as "id:text", for example "0:7" for the first item showing program
    // 7. An item without text gives just "0:".
    std::vector<std::string> items()
    {
        std::vector<std::string> out;
        CComboBox* box = selector();
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{-1, nullptr};
            box->getItemByIndex(&item, i);
            out.push_back(std::to_string(item.id) + ":" + (item.text ? item.text : ""));
        }
        return out;
    }
    int currentItem()
    {
        int id = -1, index = -1;
        selector()->getCurItem(&id, &index);
        return id;
    }
    // A failed assertion in this helper ends the helper, not the calling test, so a caller goes on
    // even when there is no view.
    void toVideo()
    {
        m_details->onTabChangeNotify(CKestaIPTV_Analysis_Details::IDT_VIDEO, 1);
        settle();
        ASSERT_NE(nullptr, video());
    }
    // An arrow of the page spin box: the kit proposes the next position
    // round the four, the view takes it.
    void step(int by)
    {
        CHorizSpinBox* box = video()->pageBox();
        ASSERT_NE(nullptr, box);
        int cur = -1;
        box->getCurIndex(&cur);
        // Adding PAGES before the remainder keeps a step back from going negative: from position 0
        // with by = -1 it gives (0 - 1 + 4) % 4 = 3.
        box->setCurIndex((cur + by + Video::PAGES) % Video::PAGES);
        // The view changes its page on this notification, so it is sent by hand after the position
        // is set.
        video()->onCommand(Video::IDC_PAGE, VHSN_SELCHANGED, box);
        settle();
    }
    // Checks the page number, the spin box and the cells together. With filled false the cells of
    // the page must exist but be empty.
    void expectPage(int page, bool filled)
    {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_NE(nullptr, video());
        EXPECT_EQ(page, video()->currentPage());
        // One is added for the spin box, so page one has 26 + 1 = 27 children.
        EXPECT_EQ(kGridControls[page] + 1, childCount(video()));
        ASSERT_NE(nullptr, video()->pageBox());
        int cur = -1;
        video()->pageBox()->getCurIndex(&cur);
        EXPECT_EQ(page, cur);
        for (int p = 0; p < 4; ++p)
            for (const SCellText& c : kPages[p]) {
                // Cells of the other three pages must be gone, not just hidden, since a page
                // change rebuilds the controls.
                EXPECT_EQ(p == page, video()->getChild(c.id) != nullptr) << c.id;
                if (p == page) {
                    EXPECT_EQ(filled ? c.text : "", caption(video(), c.id)) << c.id;
                }
            }
    }

    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTV_Analysis* m_tab = nullptr;
    CKestaIPTV_Analysis_Details* m_details = nullptr;
    stIPC_IPTV_analys* m_report = nullptr;
};

// Needs no window: the text functions are called directly on a filled report.
TEST(IptvDetailsNumbers, VideoFormsResolutionAndProgramCount)
{
    stIPC_IPTV_analys r;
    fillGolden(&r);
    for (const auto& page : kPages)
        for (const SCellText& c : page)
            EXPECT_EQ(c.text, Video::cellText(r, c.id)) << c.id;
    // Id 119 lies between the value cells of page two and has no text of its own.
    EXPECT_EQ("", Video::cellText(r, 119));
    // The expected texts fit a signed 32-bit reading whose magnitude is divided by 2^32.
    // 0xC0000000 is -2^30 and gives 0.250, the same as 0x40000000. 0x80000000 has no positive
    // counterpart in 32 bits, so it keeps its sign and gives -0.500.
    EXPECT_EQ("0.250", kesta_iptv_impaired_text(0xC0000000u));
    EXPECT_EQ("-0.500", kesta_iptv_impaired_text(0x80000000u));
    EXPECT_EQ("0.250", kesta_iptv_impaired_text(0x40000000u));
    // The raw level counts in 1/256 dB: 8192 / 256 = 32.00.
    EXPECT_EQ("32.00dB", kesta_iptv_db_text(8192));
    // A width of 1280 or a height of 720 is enough for HD, so 1279x720 is HD and 1279x719 is SD.
    // The 0x80000000 row shows that the width is compared unsigned; as a signed number it would be
    // negative and give SD.
    const struct {
        uint32_t w, h;
        const char* text;
    } pictures[] = {{1280, 576, "HD"}, {720, 576, "SD"},       {1279, 720, "HD"},
                    {1279, 719, "SD"}, {0x80000000u, 0, "HD"}, {0, 0, "SD"}};
    for (const auto& c : pictures)
        EXPECT_STREQ(c.text, PIDMap::resolutionText(c.w, c.h)) << c.w << "x" << c.h;
    // The count is held between 0 and 24: -3 lists none and 30 lists 24.
    const struct {
        int32_t programs;
        int listed;
    } counts[] = {{0, 0}, {-3, 0}, {1, 1}, {3, 3}, {24, 24}, {30, 24}};
    for (const auto& c : counts)
        EXPECT_EQ(c.listed, PIDMap::listedPrograms(c.programs)) << c.programs;
}

TEST_F(IptvDetails, ThePidMapListsThePrograms_ShowsHdAndTheFirstProgramsTables)
{
    ASSERT_NE(nullptr, pidMap());
    ASSERT_NE(nullptr, selector());
    // Before stream data: the selector's one item, empty cells.
    maintain();
    // The selector starts with one placeholder item, which the first report with stream data
    // replaces.
    EXPECT_EQ(std::vector<std::string>{"0:1"}, items());
    for (int id = 102; id <= 114; ++id)
        EXPECT_EQ("", caption(pidMap(), id)) << id;
    EXPECT_EQ(24, childCount(pidMap()));

    fillGolden(m_report);
    maintain();
    // Each item is the program's position followed by its program number, so position 0 holds
    // program 7.
    EXPECT_EQ((std::vector<std::string>{"0:7", "1:8", "2:9"}), items());
    EXPECT_EQ(0, currentItem());
    const SCellText cells[] = {{102, "HD"},
                               {103, "0"},
                               {104, "4096"},
                               {105, "256"},
                               {106, "257"},
                               {107, "1"},
                               {108, "16"},
                               {109, "Program Association Table"},
                               {110, "Program Map Table"},
                               {111, "MPEG-2 Video"},
                               {112, "MPEG-1 Audio Layer II"},
                               {113, "Conditional Access Table"},
                               {114, "Network Infomation Table"}};
    for (const auto& c : cells)
        EXPECT_EQ(c.text, caption(pidMap(), c.id)) << c.id;

    // The second program chosen: current until the next report, the grid
    // still the first program's.
    pidMap()->onCommand(PIDMap::IDC_PROGRAM, 1, selector());
    settle();
    EXPECT_EQ(1, currentItem());
    EXPECT_EQ("0", caption(pidMap(), 103));
    // Item 9 does not exist among the three, so the earlier choice must stay current.
    pidMap()->onCommand(PIDMap::IDC_PROGRAM, 9, selector());
    settle();
    EXPECT_EQ(1, currentItem()) << "no such item";
    maintain();
    // A report fills the selector again and makes its first item current, so a choice lasts just
    // until the next maintain.
    EXPECT_EQ(0, currentItem());
    EXPECT_EQ("0", caption(pidMap(), 103));
}

TEST_F(IptvDetails, PidMapEdges)
{
    fillGolden(m_report);
    stIPTV_program* first = m_report->programs(0);
    // 0x1FFF is 8191, the highest value a 13-bit PID can have.
    first->set_video_pid(0x1FFF);
    // 32 characters, no terminator, the audio PID right behind.
    const char full[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // The array holds 33 bytes with its terminator and 32 are copied, so the field is full and
    // unterminated. A read that looked for a terminator would run on into the next field.
    std::memcpy(first->data() + 132, full, 32);
    m_report->set_picture_width(720);
    m_report->set_picture_height(576);
    maintain();
    EXPECT_EQ("8191", caption(pidMap(), 105));
    EXPECT_EQ(full, caption(pidMap(), 111));
    EXPECT_EQ("SD", caption(pidMap(), 102));

    // With no programs, or a negative count, the list is empty but the grid is still written. The
    // PMT PID differs in each pass, 100 and then 97, so a cell left from the pass before would be
    // noticed.
    for (int32_t programs : {0, -3}) {
        SCOPED_TRACE(programs);
        m_report->set_actual_programs(programs);
        first->set_pmt_pid(100 + programs);
        maintain();
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(std::to_string(100 + programs), caption(pidMap(), 104));
    }
    // Thirty programs exceed the list's limit, so the last item is at position 23.
    m_report->set_actual_programs(30);
    maintain();
    const std::vector<std::string> listed = items();
    ASSERT_EQ(24u, listed.size());
    EXPECT_EQ("23:0", listed[23]);

    // Both packet counts 0: nothing changes.
    m_report->set_video_packets(0);
    m_report->set_audio_packets(0);
    m_report->set_actual_programs(2);
    first->set_pmt_pid(5);
    m_report->set_picture_width(1920);
    maintain();
    // The count, the PMT PID and the picture width were all changed above. The old 24 items, 97
    // and SD show that the whole view was left alone.
    EXPECT_EQ(24u, items().size());
    EXPECT_EQ("97", caption(pidMap(), 104)) << "left from the last report with stream data";
    EXPECT_EQ("SD", caption(pidMap(), 102));
}

TEST_F(IptvDetails, VideoPagesStepRoundAndRebuildTheirCells)
{
    // The report is filled before the view opens and no maintain follows, so page one must fill
    // itself when it is created.
    fillGolden(m_report);
    toVideo();
    expectPage(0, true);
    // Three steps reach the last page and the fourth wraps round to the first.
    for (int page : {1, 2, 3, 0}) {
        step(1);
        expectPage(page, true);
    }
    step(-1);
    expectPage(3, true);
    // Commands from elsewhere are ignored.
    video()->onCommand(Video::IDC_PAGE, 0, nullptr);
    // The command above has the spin box's id with another code; this one has the right code with
    // the id of a cell. Both parts must match for a page change.
    video()->onCommand(150, VHSN_SELCHANGED, nullptr);
    settle();
    expectPage(3, true);
}

TEST_F(IptvDetails, VideoWithoutStreamDataKeepsCells_AudioOnlyIsWritten_ComingBackStartsOnPageOne)
{
    toVideo();
    maintain();
    expectPage(0, false);
    step(1);
    expectPage(1, false);
    // Audio only: written.
    fillGolden(m_report);
    // Zero video packets with audio packets left still counts as stream data, so the cells of the
    // open page are written.
    m_report->set_video_packets(0);
    maintain();
    expectPage(1, true);
    // No stream data: the cells stay, a new page stays empty.
    m_report->set_audio_packets(0);
    // Changed so that a wrongly written cell would differ from the golden text checked below.
    m_report->set_video_bw_avg(1);
    maintain();
    EXPECT_EQ("3.624 Mbps", caption(video(), 117));
    // The new page's controls are created fresh, so with no stream data there is nothing to keep
    // and they stay empty.
    step(1);
    expectPage(2, false);

    m_details->onTabChangeNotify(CKestaIPTV_Analysis_Details::IDT_AUDIO, 2);
    settle();
    // Switching to Audio destroys the Video view, and its page number goes with it. The view made
    // on return therefore begins on page one.
    EXPECT_EQ(nullptr, video());
    // One audio packet is enough for the new view to fill its cells as it opens.
    m_report->set_audio_packets(1);
    toVideo();
    expectPage(0, true);
}

}  // namespace

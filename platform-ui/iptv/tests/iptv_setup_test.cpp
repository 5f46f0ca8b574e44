// The IPTV Setup tab: its two sub-tabs and what they tell the tool box, the
// probe result saved from either, and the Probe list's pages and rows over
// probe reports of several sizes.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/records/RecordRows.h"

#include <cstring>

using namespace iptvtest;

namespace {

class IptvSetup : public IptvTest {
protected:
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        m_setup = dynamic_cast<CKestaIPTV_Setup*>(m_page->getChild(101));
        ASSERT_NE(nullptr, m_setup);
    }
    // A probe report of n channels 239.255.0.(i+2):1234.
    void report(int n)
    {
        auto* probe = static_cast<stIPC_IPTV_probe*>(m_page->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr());
        std::memset(probe->data(), 0, stIPC_IPTV_probe::kSize);
        probe->set_chan_num(n);
        for (int i = 0; i < n && i < 128; ++i) {
            char host[32];
            std::snprintf(host, sizeof host, "239.255.0.%d", (i + 2) % 256);
            std::memcpy(probe->chan_hosts() + 32 * i, host, std::strlen(host));
            record_put_le(probe->chan_ports() + 4 * i, 4, 1234);
        }
    }
    CKestaIPTV_Setup_Probe* probeTab()
    {
        showSub(m_page, true);
        return dynamic_cast<CKestaIPTV_Setup_Probe*>(m_setup->getChild(103));
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[64] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    static bool enabled(CWnd* t, int id)
    {
        CWnd* c = t->getChild(id);
        return c && IsWindowEnabled(c->getHwnd());
    }
    // "page/pages".
    static std::string pages(CKestaIPTV_Setup_Probe* p)
    {
        int size = 0, index = -1;
        p->pageBox()->getSize(&size);
        p->pageBox()->getCurIndex(&index);
        return std::to_string(index + 1) + "/" + std::to_string(size);
    }
    CKestaIPTVTestPage* m_page = nullptr;
    CKestaIPTV_Setup* m_setup = nullptr;
};

TEST_F(IptvSetup, OpensOnTheEditorAndSwitchesSubTabsOneAtATime)
{
    int id = -1, index = -1;
    m_setup->getCurTab(&id, &index);
    EXPECT_EQ(102, id);
    EXPECT_NE(nullptr, m_setup->getChild(102));
    EXPECT_EQ(nullptr, m_setup->getChild(103));
    EXPECT_EQ(1, m_setup->isEditorPage());
    EXPECT_EQ(0, m_setup->isProbePage());
    std::vector<std::string> tabs;
    for (int i = 0; i < m_setup->getTabCount(); ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        m_setup->getTabDataByIndex(&item, i);
        tabs.push_back(std::to_string(item.id) + " " + (item.text ? item.text : ""));
    }
    EXPECT_EQ((std::vector<std::string>{"102 Editor", "103 Probe"}), tabs);

    showSub(m_page, true);
    EXPECT_EQ(nullptr, m_setup->getChild(102));
    EXPECT_NE(nullptr, m_setup->getChild(103));
    EXPECT_EQ(1, m_setup->isProbePage());
    EXPECT_EQ(0, m_setup->isEditorPage());
    CWnd* probe = m_setup->getChild(103);
    EXPECT_EQ(0, m_setup->onTabChangeNotify(103, 1));
    EXPECT_EQ(probe, m_setup->getChild(103)) << "the shown sub-tab stays";
    // An unknown id leaves no sub-tab and no item.
    m_setup->onTabChangeNotify(150, 5);
    settle();
    EXPECT_EQ(nullptr, m_setup->getChild(102));
    EXPECT_EQ(nullptr, m_setup->getChild(103));
    EXPECT_EQ(0, m_setup->isProbePage() + m_setup->isEditorPage());
}

TEST_F(IptvSetup, ASubTabChangeResetsTheToolBox)
{
    CWnd* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    auto shown = [&](int id) { return box->getChild(id) && box->getChild(id)->isWindowVisible(0); };
    EXPECT_TRUE(shown(30354)) << "Load Table on the Editor";
    EXPECT_FALSE(shown(30351));
    showSub(m_page, true);
    EXPECT_TRUE(shown(30351)) << "Start Probe on the Probe";
    EXPECT_FALSE(shown(30354));
}

TEST_F(IptvSetup, SavingFromEitherSubTabGivesTheProbeResult)
{
    for (const bool probe : {false, true}) {
        showSub(m_page, probe);
        char title[64] = "x";
        EXPECT_EQ(m_page->m_pIptvClient->getResultOBJ_probe(), m_page->getSavingOBJ(title, sizeof title)) << probe;
        EXPECT_STREQ("IPTV Probe Result", title);
        EXPECT_EQ(12400, m_page->getSavingOBJ(nullptr, 0)->getStoreType());
    }
}

TEST_F(IptvSetup, TheProbeListsSevenChannelsToAPage)
{
    report(0);
    CKestaIPTV_Setup_Probe* p = probeTab();
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->pageBox());
    EXPECT_EQ("1/1", pages(p));
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ("", caption(p, 2001 + r));
        EXPECT_FALSE(enabled(p, 2001 + r));
        EXPECT_FALSE(enabled(p, 3001 + r));
    }
    const struct {
        int channels;
        std::string pages;
        int rowsOnLast;
    } cases[] = {{7, "1/1", 7}, {8, "2/2", 1}, {10, "2/2", 3}, {300, "19/19", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        report(c.channels);
        p->onMaintain(0);
        EXPECT_EQ(c.pages, pages(p)) << "0 shows the last page";
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(r < c.rowsOnLast, enabled(p, 2001 + r)) << r;
    }
    report(10);
    p->onMaintain(0);
    EXPECT_EQ("chan 10", caption(p, 2003));
    EXPECT_EQ("239.255.0.11:1234", caption(p, 3003));
    EXPECT_EQ("chan 8", caption(p, 2001));
    EXPECT_EQ("", caption(p, 2004));
}

TEST_F(IptvSetup, ARefreshKeepsTheChosenPageUnlessThereAreFewer)
{
    report(0);
    CKestaIPTV_Setup_Probe* p = probeTab();
    ASSERT_NE(nullptr, p);
    report(30);
    p->onMaintain(1);
    EXPECT_EQ("1/5", pages(p)) << "a new sub-tab starts on the first page";
    p->pageBox()->setCurIndex(2);
    report(40);
    p->onMaintain(1);
    EXPECT_EQ("3/6", pages(p)) << "1 keeps the chosen page";
    EXPECT_EQ("chan 15", caption(p, 2001));
    p->onMaintain(0);
    EXPECT_EQ("6/6", pages(p)) << "0 jumps to the last";
    report(9);
    p->onMaintain(1);
    EXPECT_EQ("2/2", pages(p)) << "fewer pages: the last";
    // A page the spin box proposes is taken.
    p->pageBox()->setCurIndex(0);
    p->onMaintain(1);
    EXPECT_EQ("1/2", pages(p));
}

TEST_F(IptvSetup, AFullHostFieldShowsWithinItsBytes)
{
    report(1);
    auto* probe = static_cast<stIPC_IPTV_probe*>(m_page->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr());
    std::memset(probe->chan_hosts(), 'a', 64);
    CKestaIPTV_Setup_Probe* p = probeTab();
    ASSERT_NE(nullptr, p);
    p->onMaintain(1);
    EXPECT_EQ(std::string(32, 'a') + ":1234", caption(p, 3001));
}

}  // namespace

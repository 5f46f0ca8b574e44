// The IPTV table dialogs: the table and channel boxes filled from the
// dialog's copy of the table list, a channel applied to the analysis
// profile, Cancel, and a table's file deleted by its name inside the table
// folder, links not followed.
#include "gui/framework/CComboBox.h"
#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"

#include <cstring>

using namespace iptvtest;

namespace {

class IptvTableDlg : public IptvTest {
protected:
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        m_setup = static_cast<stIPTV_analys_setup*>(m_page->m_pIptvClient->getProfileOBJ_analys()->getStoreBuffPtr());
        m_setup->set_connect_type(1);
        m_setup->set_url_host("239.1.1.1");
        m_setup->set_url_port("5000");
    }
    void TearDown() override
    {
        for (int id : {105, 106})
            if (CDialog* d = m_frame->getPopupDialog(id)) {
                CDialog::closeDialog(d, 2, 0);
                settle();
            }
        IptvTest::TearDown();
    }
    // A table file of channels "host,port" (as the table's save writes them).
    void putTable(const std::string& name, const std::vector<std::string>& channels)
    {
        std::string text = g_strIptvTableHeader;
        for (size_t i = 0; i < channels.size(); ++i)
            text += std::to_string(i + 1) + ",chan " + std::to_string(i + 1) + ",ipv4-multicast," + channels[i] +
                    ",NONE,NONE,NONE,Auto,Auto,TS ISO,NONE,NONE\n";
        m_root.put(g_stKestaIPTVSettings.tablesDir + "/" + name, text);
    }
    bool exists(const std::string& name) const
    {
        struct stat st {};
        return lstat(m_root.file(g_stKestaIPTVSettings.tablesDir + "/" + name).c_str(), &st) == 0;
    }
    // The dialog of a tool-box command (30354 Load Table, 30355 Delete).
    CKestaIPTV_TableDlg* open(unsigned command)
    {
        m_page->onCommand(command, 0, nullptr);
        settle();
        return dynamic_cast<CKestaIPTV_TableDlg*>(m_frame->getPopupDialog(command == 30354 ? 105 : 106));
    }
    static std::vector<std::string> items(CWnd* tab, int id)
    {
        std::vector<std::string> out;
        auto* box = dynamic_cast<CComboBox*>(tab->getChild(id));
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            out.push_back(std::to_string(item.id) + " " + (item.text ? item.text : ""));
        }
        return out;
    }
    static int chosen(CWnd* tab, int id)
    {
        auto* box = dynamic_cast<CComboBox*>(tab->getChild(id));
        int item = -1;
        if (box)
            box->getCurItem(&item, nullptr);
        return item;
    }
    // A bottom button; the profile as the button left it, before the page's
    // refresh after the close shows it in the editor.
    std::string press(CDialog* d, unsigned id)
    {
        d->onCommand(id, 0, nullptr);
        const std::string now = channel();
        settle();
        return now;
    }
    std::string channel() const
    {
        return std::to_string(m_setup->connect_type()) + " " + m_setup->url_host() + ":" + m_setup->url_port();
    }
    CKestaIPTVTestPage* m_page = nullptr;
    stIPTV_analys_setup* m_setup = nullptr;
};

TEST_F(IptvTableDlg, TheTablesInListOrderAndTheChosenTablesChannels)
{
    putTable("a.csv", {"239.0.0.1,5000"});
    putTable("b.csv", {"239.255.0.11,1234", "10.0.0.5,6000", "239.0.0.9,7000"});
    putTable("c.csv", {"239.0.0.3,5004"});
    CKestaIPTV_TableDlg* d = open(30354);
    ASSERT_NE(nullptr, d);
    auto* tab = dynamic_cast<CKestaIPTV_SetChannel*>(d->tab());
    ASSERT_NE(nullptr, tab);
    std::vector<std::string> expected;
    int second = -1;
    for (uint32_t i = 0; i < m_page->m_stTableList.tableCount; ++i) {
        expected.push_back(std::to_string(i) + " " + m_page->m_stTableList.tableName[i]);
        if (std::string(m_page->m_stTableList.tableName[i]) == "b.csv")
            second = static_cast<int>(i);
    }
    ASSERT_EQ(3u, expected.size());
    EXPECT_EQ(expected, items(tab, 101)) << "directory order";
    EXPECT_EQ(0, chosen(tab, 101));

    tab->onCommand(101, second, nullptr);
    settle();
    EXPECT_EQ(second, chosen(tab, 101));
    EXPECT_EQ((std::vector<std::string>{"0 239.255.0.11:1234", "1 10.0.0.5:6000", "2 239.0.0.9:7000"}),
              items(tab, 102));
    tab->onCommand(102, 2, nullptr);
    settle();
    EXPECT_EQ(2, tab->channelIndex());
    EXPECT_EQ(2, chosen(tab, 102));
    // Another table starts on its first channel.
    tab->onCommand(101, second == 0 ? 1 : 0, nullptr);
    settle();
    EXPECT_EQ(0, tab->channelIndex());
    EXPECT_EQ(0, chosen(tab, 102));
}

TEST_F(IptvTableDlg, ApplyCopiesTheChannelAndItsAddressType)
{
    putTable("only.csv", {"239.255.0.11,1234", "10.0.0.5,6000"});
    const struct {
        int channel;
        std::string profile;
    } cases[] = {{0, "1 239.255.0.11:1234"}, {1, "0 10.0.0.5:6000"}};
    for (const auto& c : cases) {
        CKestaIPTV_TableDlg* d = open(30354);
        ASSERT_NE(nullptr, d);
        auto* tab = dynamic_cast<CKestaIPTV_SetChannel*>(d->tab());
        ASSERT_NE(nullptr, tab);
        tab->onCommand(102, c.channel, nullptr);
        settle();
        EXPECT_EQ(c.profile, press(d, 1));
        EXPECT_EQ(nullptr, m_frame->getPopupDialog(105)) << "Apply ends the dialog";
    }
    m_page->m_pIptvClient->getProfileOBJ_analys()->forceOBJModified(0);
    CKestaIPTV_TableDlg* d = open(30354);
    ASSERT_NE(nullptr, d);
    const std::string before = channel();
    EXPECT_EQ(before, press(d, 2)) << "Cancel changes nothing";
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(105));
    EXPECT_EQ(0, m_page->m_pIptvClient->getProfileOBJ_analys()->isOBJModified());
}

TEST_F(IptvTableDlg, ApplyWithoutTablesOrChannelsLeavesAnEmptyHost)
{
    CKestaIPTV_TableDlg* d = open(30354);
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(items(d->tab(), 101).empty());
    EXPECT_EQ("0 :0", press(d, 1));
    putTable("empty.csv", {});
    m_setup->set_url_host("239.1.1.1");
    d = open(30354);
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(items(d->tab(), 102).empty());
    EXPECT_EQ("0 :0", press(d, 1));
}

TEST_F(IptvTableDlg, TheDialogsWorkOnTheirOwnCopy)
{
    putTable("a.csv", {"239.0.0.1,5000"});
    CKestaIPTV_TableDlg* d = open(30354);
    ASSERT_NE(nullptr, d);
    m_page->m_stTableList.tableCount = 0;
    m_page->m_stTableList.tableData[0] = stIPC_IPTV_probe{};
    d->tab()->onMaintain(0);
    EXPECT_EQ((std::vector<std::string>{"0 a.csv"}), items(d->tab(), 101));
    EXPECT_EQ("1 239.0.0.1:5000", press(d, 1));
}

TEST_F(IptvTableDlg, DeleteRemovesTheChosenFileByItsNameOnly)
{
    putTable("my table;x.csv", {"239.0.0.1,5000"});
    putTable("keep.csv", {"239.0.0.2,5000"});
    CKestaIPTV_TableDlg* d = open(30355);
    ASSERT_NE(nullptr, d);
    auto* tab = dynamic_cast<CKestaIPTV_SetTable*>(d->tab());
    ASSERT_NE(nullptr, tab);
    int at = -1;
    for (uint32_t i = 0; i < m_page->m_stTableList.tableCount; ++i)
        if (std::string(m_page->m_stTableList.tableName[i]) == "my table;x.csv")
            at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    tab->onCommand(101, at, nullptr);
    settle();
    EXPECT_EQ(at, chosen(tab, 101));
    press(d, 1);
    EXPECT_FALSE(exists("my table;x.csv"));
    EXPECT_TRUE(exists("keep.csv"));
    EXPECT_EQ(2u, m_page->m_stTableList.tableCount) << "the page's list waits for the next listing";

    // Cancel deletes nothing; a file gone since the listing is no error.
    d = open(30355);
    ASSERT_NE(nullptr, d);
    press(d, 2);
    EXPECT_TRUE(exists("keep.csv"));
    d = open(30355);
    ASSERT_NE(nullptr, d);
    unlink(m_root.file(g_stKestaIPTVSettings.tablesDir + "/keep.csv").c_str());
    EXPECT_EQ(0, dynamic_cast<CKestaIPTV_SetTable*>(d->tab())->deleteTable());
    press(d, 2);
}

TEST_F(IptvTableDlg, ALinkNamedLikeATableIsNotFollowed)
{
    m_root.put("/outside/target.csv", "x\n");
    const std::string dir = m_root.file(g_stKestaIPTVSettings.tablesDir);
    ASSERT_EQ(0, symlink(m_root.file("/outside/target.csv").c_str(), (dir + "/link.csv").c_str()));
    // A list naming the link (the listing itself takes regular files only).
    stTableList list{};
    std::snprintf(list.tableName[0], sizeof list.tableName[0], "link.csv");
    list.tableCount = 1;
    CKestaIPTV_SetTable tab("t", 1002, &list);
    EXPECT_EQ(0, tab.deleteTable());
    EXPECT_FALSE(exists("link.csv")) << "the link itself goes";
    struct stat st {};
    EXPECT_EQ(0, stat(m_root.file("/outside/target.csv").c_str(), &st)) << "its target stays";
    // A name that would leave the folder is refused.
    std::snprintf(list.tableName[0], sizeof list.tableName[0], "../outside/target.csv");
    EXPECT_EQ(-1, tab.deleteTable());
    EXPECT_EQ(0, stat(m_root.file("/outside/target.csv").c_str(), &st));
}

}  // namespace

// The shell's IPTV hooks: the frame's maker of page 31204, the Advanced
// Tools list's "IPTV" entry and its command on a connected and a
// disconnected management port.
#include "client/KestaNetClient.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/iptv/KestaIptvShell.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <memory>

using namespace iptvtest;
using Entry = CKestaToolsListPage::stToolsEntry;

namespace {

class IptvShell : public IptvTest {
protected:
    // The tools page that sends the command, alone on the frame.
    CMainPage* openOwner()
    {
        m_frame->pages = [this](int id, void* param) -> CMainPage* {
            if (id == 31104)
                return new shelltest::CRecordPage("owner");
            if (id != kPage)
                return nullptr;
            requests.push_back(param ? *static_cast<const int32_t*>(param) : -1);
            return new shelltest::CRecordPage("iptv");
        };
        m_frame->gotoPage(31104, nullptr, 0, 0, 0, 0);
        settle();
        return m_frame->getMainPage(31104);
    }
    void connect(bool on)
    {
        if (!g_pKestaClient->getNetClientOBJ(1002)) {
            ASSERT_EQ(0, g_pKestaClient->addNetClient(1002, 0));
        }
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1002);
        net->getStoreOBJ_NetSetup()->setNetMode(1);
        net->getStoreOBJ_NetSetup()->forceOBJValid(1);
        CKestaResult_NetStat* status = net->getStoreOBJ_NetStat();
        status->getPtr_IPv4()->set_iptype(1);
        status->getPtr_IPv4()->set_allstep(on ? KESTA_STEP_PASS : 0);
        ASSERT_EQ(on ? 1 : 0, g_pKestaClient->isNetConnected(1002));
    }
    std::string infoText(int id)
    {
        CDialog* d = m_frame->getPopupDialog(id);
        char text[256] = "";
        if (CWnd* child = d ? d->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            child->getCaption(text, sizeof text);
        return text;
    }
    std::vector<int32_t> requests;
};

TEST_F(IptvShell, TheFactoryMakesThePageOnlyFor31204WithABlock)
{
    const int32_t block = 7;
    const struct {
        int id;
        const void* param;
        bool made;
    } cases[] = {{31204, &block, true}, {31204, nullptr, false}, {31203, &block, false}, {31101, &block, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CMainPage> page(kestaIptvAllocPage(c.id, const_cast<void*>(c.param)));
        ASSERT_EQ(c.made, page != nullptr);
        if (!page)
            continue;
        auto* iptv = dynamic_cast<CKestaIPTVTestPage*>(page.get());
        ASSERT_NE(nullptr, iptv);
        EXPECT_STREQ("iptv test", iptv->getName());
        EXPECT_EQ(1002, iptv->getPortID());
    }
}

TEST_F(IptvShell, TheToolsListHoldsIptvAndMapsItToThePage)
{
    Entry* list = nullptr;
    int count = -1;
    EXPECT_EQ(0, kestaIptvToolsList(&list, &count));
    ASSERT_EQ(1, count);
    ASSERT_NE(nullptr, list);
    EXPECT_STREQ("IPTV", list[0].name);
    EXPECT_EQ(0, kestaIptvToolsList(nullptr, nullptr)) << "out arguments are optional";

    const struct {
        const char* name;
        int ret, id;
        const char* caption;
        const char* icon;
    } cases[] = {{"IPTV", 0, 31204, "IPTV", "MAIN_IPTV_ntb.png"},
                 {"IPTVX", -1, -5, "old", "old"},
                 {"iptv", -1, -5, "old", "old"},
                 {"", -1, -5, "old", "old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entry e{};
        std::snprintf(e.name, sizeof e.name, "%s", c.name);
        int id = -5;
        char caption[256] = "old", icon[64] = "old";
        EXPECT_EQ(c.ret, kestaIptvEntryToCtrl(&e, &id, caption, icon, sizeof caption, sizeof icon));
        EXPECT_EQ(c.id, id);
        EXPECT_STREQ(c.caption, caption);
        EXPECT_STREQ(c.icon, icon);
    }
}

TEST_F(IptvShell, ADisconnectedPortShowsTheConnectBoxForTwoSeconds)
{
    connect(false);
    CMainPage* owner = openOwner();
    ASSERT_NE(nullptr, owner);
    EXPECT_EQ(0, kestaIptvToolsCommand(owner, 31204, 0));
    settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(nullptr, m_frame->getMainPage(kPage));
    CDialog* box = m_frame->getPopupDialog(30072);
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("Information", box->getName());
    EXPECT_EQ("Please Connect to the Network First!", infoText(30072));
    kit_test_advance_ticks(190);
    settle();
    EXPECT_NE(nullptr, m_frame->getPopupDialog(30072)) << "still up before two seconds";
    kit_test_advance_ticks(20);
    settle();
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(30072)) << "gone after two";
}

TEST_F(IptvShell, AConnectedPortOpensThePageWithItsPortKeepingTheStack)
{
    connect(true);
    CMainPage* owner = openOwner();
    ASSERT_NE(nullptr, owner);
    // Other commands and notify codes do nothing.
    for (const auto& c : std::vector<std::pair<unsigned, unsigned>>{{31203, 0}, {31204, 1}}) {
        EXPECT_EQ(0, kestaIptvToolsCommand(owner, c.first, c.second));
        settle();
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(0, kestaIptvToolsCommand(owner, 31204, 0));
    settle();
    EXPECT_EQ((std::vector<int32_t>{1002}), requests);
    EXPECT_NE(nullptr, m_frame->getMainPage(kPage));
    EXPECT_NE(nullptr, m_frame->getMainPage(31104)) << "the tools page stays below";
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(30072));
}

}  // namespace

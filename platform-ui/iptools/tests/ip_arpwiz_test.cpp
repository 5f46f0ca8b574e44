// The ARPWiz tab of port 1002 on the shell's test frame, connected through
// the daemons' stand-in's IPv4 walk at 192.168.0.101/24, probing against
// the stand-in's host table: every request byte for byte, one outstanding
// at a time, the records at their own rows, the pages of the result, the
// watchdog of an address that never finishes, the range refusals, the
// setup edits and the save.
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "platform-ui/iptools/KestaIpTools_ArpwizResult.h"
#include "platform-ui/iptools/KestaIpTools_ArpwizSetup.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/IpcRecords.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "gui/framework/CHorizSpinBox.h"
#include "kit/testing.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// The request the tab sends for sub-index i of 192.168.0.0/24.
std::vector<uint8_t> request(int index, int timeout)
{
    std::vector<uint8_t> r(36, 0);
    putWord(&r, 0, 1);
    putWord(&r, 4, index);
    putWord(&r, 8, timeout);
    r[16] = 192;
    r[17] = 168;
    r[18] = 0;
    r[19] = static_cast<uint8_t>(index);
    return r;
}

stIPC_ARPWIZ_record record(int index, int busy, int responseUs)
{
    stIPC_ARPWIZ_record r{};
    r.set_busy(busy);
    r.set_subindex(index);
    const uint8_t target[4] = {192, 168, 0, static_cast<uint8_t>(index)};
    r.set_dst_addr4(target);
    r.set_host_resp(responseUs);
    const uint8_t mac[6] = {0x02, 0, 0, 0, 0, static_cast<uint8_t>(index)};
    if (responseUs)
        r.set_mac_addr(mac);
    return r;
}

class ArpWizTest : public IpToolsTest {
protected:
    void SetUp() override
    {
        IpToolsTest::SetUp();
        ASSERT_EQ("ok", send("walk step 5"));
        m_net = addClient(kManPort, KESTA_NETMODE_IPV4);
        ASSERT_NE(nullptr, m_net);
        const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
        m_net->addDataReport(kManPort, 20103, up.data(), 28);
        m_net->getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(1);
        m_page = open(kManPort);
        ASSERT_NE(nullptr, m_page);
        m_page->onCommand(30302, 0, nullptr);
        ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 1; }));
        m_arp = dynamic_cast<CKestaNetTestClient_arpwiz*>(m_net->getClient_arpwiz());
        ASSERT_NE(nullptr, m_arp);
        ASSERT_NE(nullptr, m_arp->getProfileOBJ());
        ASSERT_NE(nullptr, m_arp->getResultOBJ());
        m_arp->getProfileOBJ()->forceOBJValid(1);
        range(1, 1, 1);
    }
    void TearDown() override
    {
        if (m_made)
            m_made->destroyWindow(0);
        IpToolsTest::TearDown();
    }
    CKestaIpTools_Arpwiz* make(bool result = true)
    {
        auto* tab = new CKestaIpTools_Arpwiz("ARPWiz", kManPort);
        RECT rc{0, 0, 0, 0};
        m_page->getClientRect(&rc);
        EXPECT_EQ(1, tab->createWindow(0, 0, rc.right - rc.left, rc.bottom - rc.top, 4001, m_page, WS_VISIBLE, 0));
        settle();
        if (result) {
            tab->switchToResultTab();
            settle();
        }
        m_made = tab;
        return tab;
    }
    stIPC_ARPWIZ_setup* setup() { return static_cast<stIPC_ARPWIZ_setup*>(m_arp->getMeasSetupPtr()); }
    void range(int first, int last, int timeout)
    {
        setup()->set_subbegin(first);
        setup()->set_subend(last);
        setup()->set_timeout(timeout);
    }
    // Receives and dispatches until done holds (at most 10 s); each step
    // runs `each` first.
    bool until(const std::function<bool()>& done, const std::function<void()>& each = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            if (each)
                each();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(10);
            pump();
        }
    }
    // The 10113 the frame was handed from the mark on.
    std::vector<std::vector<uint8_t>> requests(size_t from = 0)
    {
        std::vector<std::vector<uint8_t>> out;
        for (size_t i = from; i < m_frame->commands.size(); ++i)
            if (m_frame->commands[i].command == 10113)
                out.push_back(m_frame->commands[i].bytes);
        return out;
    }
    static CTabControl* resultOf(CKestaIpTools_Arpwiz* tab) { return dynamic_cast<CTabControl*>(tab->getChild(312)); }
    static CTabControl* setupOf(CKestaIpTools_Arpwiz* tab) { return dynamic_cast<CTabControl*>(tab->getChild(311)); }
    static std::string text(CTabControl* tab, int id)
    {
        if (!tab || !tab->getChild(id))
            return "(none)";
        char buf[128] = "";
        tab->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    static std::pair<int, int> pages(CKestaIpTools_Arpwiz* tab)
    {
        int size = -1, index = -1;
        CTabControl* r = resultOf(tab);
        if (auto* b = r ? dynamic_cast<CHorizSpinBox*>(r->getChild(56)) : nullptr) {
            b->getSize(&size);
            b->getCurIndex(&index);
        }
        return {size, index};
    }
    // The rows shown: "address|time|mac" each.
    static std::vector<std::string> rows(CKestaIpTools_Arpwiz* tab)
    {
        std::vector<std::string> out;
        CTabControl* r = resultOf(tab);
        for (int row = 0; row < 5; ++row)
            out.push_back(text(r, 1001 + row) + "|" + text(r, 2001 + row) + "|" + text(r, 3001 + row));
        return out;
    }
    const stIPC_ARPWIZ_record* stored(int index)
    {
        return static_cast<const stIPC_ARPWIZ_record*>(m_arp->getArpRecord(index));
    }
    int deliver(CKestaIpTools_Arpwiz* tab, const stIPC_ARPWIZ_record& r, int size = 48, int port = kManPort,
                int type = 20111)
    {
        std::vector<uint8_t> bytes(r.data(), r.data() + 48);
        bytes.resize(static_cast<size_t>(size), 0);
        const int taken = tab->onTestReport(type, port, bytes.data(), size);
        pump();
        return taken;
    }
    static std::string dialogText(CDialog* d)
    {
        char buf[256] = "";
        if (CWnd* t = d ? d->getChild(101) : nullptr)
            t->getCaption(buf, sizeof buf);
        return buf;
    }

    CKestaNetClient* m_net = nullptr;
    CKestaNetTestClient_arpwiz* m_arp = nullptr;
    CWnd* m_made = nullptr;
};

TEST_F(ArpWizTest, OneAddressSendsOneRequestAndItsFinishedRecordEndsTheTest)
{
    ASSERT_EQ("ok 1", send("arp host 1 1500 00:1A:2B:3C:4D:5E"));
    range(1, 1, 3);
    auto* tab = make();
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(0, tab->isAbleStartTest());
    EXPECT_EQ(1, tab->isAbleStopTest());
    ASSERT_TRUE(until([&] { return tab->isAbleStopTest() == 0; }));
    const auto sent = requests(mark);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(request(1, 3), sent[0]);
    EXPECT_EQ(tab, m_frame->commands[mark].sender);
    EXPECT_EQ(kManPort, m_frame->commands[mark].port);
    settle();
    CTabControl* result = resultOf(tab);
    EXPECT_EQ("ARP: Finished", text(result, 53));
    EXPECT_EQ("192.168.0.1|1.500|00:1A:2B:3C:4D:5E", rows(tab)[0]);
    EXPECT_EQ("||", rows(tab)[1]);
    EXPECT_EQ(1, m_arp->getValidArpNum());
}

TEST_F(ArpWizTest, TwelveAddressesOneAtATimeThreePagesFollowedUntilAPageIsPicked)
{
    for (const char* line :
         {"arp host 1 1500 00:1A:2B:3C:4D:5E", "arp host 3 700 02:00:00:00:00:03", "arp host 5 2000 02:00:00:00:00:05",
          "arp host 8 1200 02:00:00:00:00:08", "arp host 12 900 02:00:00:00:00:0C", "arp second 10"})
        ASSERT_EQ('o', send(line)[0]) << line;
    range(1, 12, 1);
    m_net->getUISettings()->words[21] = 1;
    m_net->getUISettings()->words[22] = 2;
    auto* tab = make();
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(0, m_net->getUISettings()->words[21]);
    EXPECT_EQ(0, m_net->getUISettings()->words[22]);
    auto finished = [&] {
        int n = 0;
        for (int i = 0; i < m_arp->getValidArpNum(); ++i)
            n += stored(i)->busy() == 0 && stored(i)->subindex() == i + 1 ? 1 : 0;
        return n;
    };
    bool picked = false;
    std::string fault;
    ASSERT_TRUE(until([&] { return tab->isAbleStopTest() == 0; },
                      [&] {
                          const auto sent = requests(mark);
                          if (static_cast<int>(sent.size()) > finished() + 1 && fault.empty())
                              fault = std::to_string(sent.size()) + " requests for " + std::to_string(finished()) +
                                      " finished";
                          const auto p = pages(tab);
                          if (!picked && p.second != p.first - 1 && fault.empty())
                              fault = "page " + std::to_string(p.second) + " of " + std::to_string(p.first);
                          if (!picked && finished() == 7) {
                              // The user steps back to the first page.
                              CTabControl* r = resultOf(tab);
                              auto* box = dynamic_cast<CHorizSpinBox*>(r->getChild(56));
                              box->setCurIndex(0);
                              r->onCommand(56, 61301, box);
                              picked = true;
                          }
                      }));
    EXPECT_EQ("", fault);
    settle();
    const auto sent = requests(mark);
    ASSERT_EQ(12u, sent.size());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(request(i + 1, 1), sent[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(12, m_arp->getValidArpNum());
    EXPECT_EQ(1, m_net->getUISettings()->words[21]);
    EXPECT_EQ(0, m_net->getUISettings()->words[22]);
    EXPECT_EQ((std::pair<int, int>{3, 0}), pages(tab)) << "the picked page stays";
    EXPECT_EQ((std::vector<std::string>{"192.168.0.1|1.500|00:1A:2B:3C:4D:5E", "192.168.0.2||*",
                                        "192.168.0.3|0.700|02:00:00:00:00:03", "192.168.0.4||*",
                                        "192.168.0.5|2.000|02:00:00:00:00:05"}),
              rows(tab));
    EXPECT_EQ("ARP: Finished", text(resultOf(tab), 53));

    // The last page: two records, then empty rows.
    CTabControl* r = resultOf(tab);
    auto* box = dynamic_cast<CHorizSpinBox*>(r->getChild(56));
    box->setCurIndex(2);
    r->onCommand(56, 61301, box);
    settle();
    EXPECT_EQ((std::vector<std::string>{"192.168.0.11||*", "192.168.0.12|0.900|02:00:00:00:00:0C", "||", "||", "||"}),
              rows(tab));

    // The next start follows the newest page again.
    range(1, 7, 1);
    ASSERT_EQ(0, tab->startTest());
    EXPECT_EQ(0, m_net->getUISettings()->words[21]);
    ASSERT_TRUE(until([&] { return tab->isAbleStopTest() == 0; }));
    settle();
    EXPECT_EQ((std::pair<int, int>{2, 1}), pages(tab));
}

TEST_F(ArpWizTest, NoRecordShowsOnePositionAndTheBareStatus)
{
    range(1, 12, 1);
    m_arp->resetArpRecords();
    auto* tab = make();
    EXPECT_EQ((std::pair<int, int>{1, 0}), pages(tab));
    EXPECT_EQ("ARP:", text(resultOf(tab), 53));
    EXPECT_EQ(std::vector<std::string>(5, "||"), rows(tab));
}

TEST_F(ArpWizTest, ARangeReversedOrTooLargeSendsNothing)
{
    auto* tab = make();
    const size_t mark = m_frame->commands.size();
    range(10, 5, 3);
    EXPECT_EQ(-1, tab->startTest());
    pump();
    EXPECT_EQ(nullptr, popup(30072)) << "refused silently";
    EXPECT_EQ(1, tab->isAbleStartTest());

    // 192.168.0.1 to 255.255.255.255 on the /24: over a billion addresses.
    range(1, static_cast<int32_t>(0xFFFFFFFFu - 0xC0A80000u), 3);
    EXPECT_EQ(-1, tab->startTest());
    pump();
    CDialog* box = popup(30072);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("The range may hold at most 256 addresses!", dialogText(box));
    box->destroyWindow(0);
    delete box;
    settle();
    range(0, 255, 3);
    m_arp->resetArpRecords();
    EXPECT_EQ(256, m_arp->getTotalArpNum()) << "the whole subnet fits";
    range(0, 256, 3);
    EXPECT_EQ(-1, tab->startTest());
    pump();
    box = popup(30072);
    ASSERT_NE(nullptr, box);
    box->destroyWindow(0);
    delete box;
    settle();

    // On a /8 the table's limit holds.
    const uint8_t mask[4] = {255, 0, 0, 0};
    m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_ipmask(mask);
    EXPECT_EQ(65536, CKestaIpTools_Arpwiz::rangeLimit(kManPort));
    range(0, 70000, 3);
    EXPECT_EQ(-1, tab->startTest());
    pump();
    box = popup(30072);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("The range may hold at most 65536 addresses!", dialogText(box));
    box->destroyWindow(0);
    delete box;
    settle();
    EXPECT_TRUE(requests(mark).empty());
    EXPECT_EQ(1, tab->isAbleStartTest());
}

TEST_F(ArpWizTest, AnAddressThatNeverFinishesIsNoAnswerAfterItsWatchdogAndOtherRecordsKeepTheirRows)
{
    ASSERT_EQ('o', send("arp hang 1")[0]);
    ASSERT_EQ('o', send("arp host 2 1000 02:00:00:00:00:02")[0]);
    range(1, 3, 2);
    auto* tab = make();
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    // The stand-in's record in progress comes, the finished one never.
    ASSERT_TRUE(until([&] { return m_arp->getValidArpNum() == 1; }));
    EXPECT_EQ(1, stored(0)->busy());

    // A record of another address of the range goes to its own row and
    // sends nothing; one outside the range is dropped.
    EXPECT_EQ(1, deliver(tab, record(3, 0, 800)));
    EXPECT_EQ(3, m_arp->getValidArpNum());
    EXPECT_EQ(3, stored(2)->subindex());
    EXPECT_EQ(800, stored(2)->host_resp());
    EXPECT_EQ(1, stored(0)->busy()) << "the current row is untouched";
    EXPECT_EQ(1, deliver(tab, record(50, 0, 800)));
    EXPECT_EQ(3, m_arp->getValidArpNum());
    EXPECT_EQ(1u, requests(mark).size());

    // Time-out 2 s + 5 s on the tab's timer.
    kit_test_advance_ticks(690);
    pump();
    EXPECT_EQ(1u, requests(mark).size());
    kit_test_advance_ticks(20);
    pump();
    const auto sent = requests(mark);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(request(2, 2), sent[1]);
    EXPECT_EQ(0, stored(0)->busy());
    EXPECT_EQ(1, stored(0)->subindex());
    EXPECT_EQ(0, stored(0)->host_resp());
    const uint8_t first[4] = {192, 168, 0, 1};
    EXPECT_EQ(0, std::memcmp(first, stored(0)->dst_addr4(), 4));
    ASSERT_TRUE(until([&] { return requests(mark).size() == 3; }));
    EXPECT_EQ(request(3, 2), requests(mark)[2]);
    EXPECT_EQ(1000, stored(1)->host_resp());
    settle();
    EXPECT_EQ("192.168.0.1||*", rows(tab)[0]);
}

TEST_F(ArpWizTest, StopSendsZerosAndALaterRecordIsStoredWithoutARequest)
{
    ASSERT_EQ('o', send("arp hang 1")[0]);
    range(1, 4, 3);
    auto* tab = make(false);
    CTabControl* s = setupOf(tab);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(0, s->isReadOnly());
    const size_t mark = m_frame->commands.size();
    ASSERT_EQ(0, tab->startTest());
    tab->updateResults();
    pump();
    EXPECT_EQ(1, s->isReadOnly()) << "the setup refuses input while running";
    EXPECT_EQ(0, tab->isAbleClose(0));
    EXPECT_EQ(1, tab->isAbleClose(1));
    // What the page asks before the tab is left.
    EXPECT_STREQ("Exit IP ARPWiz test?", tab->getCloseTitle());
    EXPECT_STREQ("IP ARPWiz test is still running. Are you sure want to exit?", tab->getCloseInfo());

    EXPECT_EQ(0, tab->stopTest());
    auto sent = requests(mark);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(std::vector<uint8_t>(36, 0), sent[1]);
    EXPECT_EQ(1, tab->isAbleStartTest());
    EXPECT_EQ(1, tab->isAbleClose(0));
    tab->updateResults();
    pump();
    EXPECT_EQ(0, s->isReadOnly());

    EXPECT_EQ(1, deliver(tab, record(1, 0, 600)));
    EXPECT_EQ(600, stored(0)->host_resp());
    kit_test_advance_ticks(900);
    pump();
    EXPECT_EQ(2u, requests(mark).size()) << "nothing after the stop, not even the watchdog";
}

TEST_F(ArpWizTest, ReportsOfAnotherPortTypeOrSizeAreIgnored)
{
    range(1, 3, 3);
    auto* tab = make();
    m_arp->resetArpRecords();
    EXPECT_EQ(0, deliver(tab, record(1, 0, 600), 48, 1003));
    EXPECT_EQ(0, deliver(tab, record(1, 0, 600), 48, kManPort, 20113));
    EXPECT_EQ(0, deliver(tab, record(1, 0, 600), 47));
    EXPECT_EQ(0, tab->onTestReport(20111, kManPort, nullptr, 48));
    EXPECT_EQ(0, m_arp->getValidArpNum());
    EXPECT_EQ(1, deliver(tab, record(1, 0, 600), 60)) << "a longer one is read";
    EXPECT_EQ(1, m_arp->getValidArpNum());
}

TEST_F(ArpWizTest, SetupEditsGoThroughTheSubnetAndRefuseWhatDoesNotParse)
{
    range(1, 170, 3);
    auto* tab = make(false);
    CTabControl* s = setupOf(tab);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("192.168.0.1", text(s, 52));
    EXPECT_EQ("192.168.0.170", text(s, 53));
    EXPECT_EQ("3", text(s, 54));
    CStoreOBJ_base* profile = m_arp->getProfileOBJ();
    const struct {
        int id;
        const char* value;
        bool taken;
        const char* shown;
    } cases[] = {
        {52, "192.168.0.20", true, "192.168.0.20"},
        {52, "1.2.3", false, "192.168.0.20"},
        {53, "", false, "192.168.0.170"},
        {53, "192.168.1.4", true, "192.168.1.4"},
        {54, "0", false, "3"},
        {54, "100", false, "3"},
        {54, "7x", false, "3"},
        {54, "99", true, "99"},
        {54, "1", true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.value + "\"");
        profile->forceOBJModified(0);
        s->setChildCaption(c.id, c.value);
        EXPECT_EQ(0, s->onCommand(c.id, 61201, nullptr));
        pump();
        EXPECT_EQ(c.taken ? 1 : 0, profile->isOBJModified());
        EXPECT_EQ(c.shown, text(s, c.id));
    }
    EXPECT_EQ(20, setup()->subbegin());
    EXPECT_EQ(260, setup()->subend());
    EXPECT_EQ(1, setup()->timeout());

    // A loaded profile shows its values.
    range(5, 9, 4);
    s->onCommand(51, 60101, nullptr);
    pump();
    EXPECT_EQ("192.168.0.5", text(s, 52));
    EXPECT_EQ("192.168.0.9", text(s, 53));
    EXPECT_EQ("4", text(s, 54));
}

TEST_F(ArpWizTest, SavingNamesTheResultAndCarriesTheNetworkThenTheSetup)
{
    range(4, 9, 6);
    auto* tab = make();
    char name[64] = "";
    CStoreOBJ_base* saving = tab->getSavingOBJ(name, sizeof name);
    EXPECT_STREQ("ARP Wiz Result", name);
    ASSERT_EQ(m_arp->getResultOBJ(), saving);
    auto* result = dynamic_cast<CKestaResult_IpArpWiz*>(saving);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(0, tab->saveResultBegin(result, "lab"));
    const stIPC_ARPWIZ_setup* kept = result->getPtr_Setup();
    EXPECT_EQ(6, kept->timeout());
    EXPECT_EQ(4, kept->subbegin());
    EXPECT_EQ(9, kept->subend());
    CKestaResult_NetStat* net = result->getNetStatOBJ(0);
    ASSERT_NE(nullptr, net);
    const uint8_t own[4] = {192, 168, 0, 101};
    EXPECT_EQ(0, std::memcmp(own, net->getPtr_IPv4()->ipaddr(), 4));
}

TEST_F(ArpWizTest, ThePageMakesTheArpWizTabAndItKeepsTheSubTabShownLast)
{
    CKestaIpTools_Base* made = m_page->CKestaMiscIpToolsPage::allocARPWizUI();
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_Arpwiz*>(made));
    delete made;
    auto* tab = make(false);
    EXPECT_NE(nullptr, tab->getChild(311));
    EXPECT_EQ(311, m_net->getUISettings()->words[9]);
    tab->onTabChangeNotify(312, 1);
    settle();
    EXPECT_EQ(nullptr, tab->getChild(311));
    EXPECT_NE(nullptr, tab->getChild(312));
    EXPECT_EQ(312, m_net->getUISettings()->words[9]);
    tab->destroyWindow(0);
    m_made = nullptr;
    settle();
    auto* again = make(false);
    EXPECT_NE(nullptr, again->getChild(312));
    int id = -1;
    again->getCurTab(&id, nullptr);
    EXPECT_EQ(312, id);
}

TEST(ArpWizBlocks, TheRequestIs36BytesFieldByField)
{
    EXPECT_EQ(36u, stIPC_ARPWIZ_request::kSize);
    stIPC_ARPWIZ_request r{};
    r.set_run(1);
    r.set_subindex(-2);
    r.set_timeout(3);
    const uint8_t target[4] = {10, 0, 0, 7};
    r.set_target(target);
    std::vector<uint8_t> golden(36, 0);
    putWord(&golden, 0, 1);
    putWord(&golden, 4, -2);
    putWord(&golden, 8, 3);
    std::memcpy(&golden[16], target, 4);
    EXPECT_EQ(golden, std::vector<uint8_t>(r.data(), r.data() + 36));
}

}  // namespace

namespace {

TEST_F(ArpWizTest, LeavingTheRunningTabOnThePageAsksFirst)
{
    ASSERT_EQ('o', send("arp hang 1")[0]);
    // The page the shell makes, with its own ARPWiz tab.
    m_frame->pages = [](int id, void*) -> CMainPage* {
        return id == 31101 ? new CKestaMiscIpToolsPage("ip tools", kManPort) : nullptr;
    };
    const int32_t word = kManPort;
    m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaMiscIpToolsPage*>(m_frame->getMainPage(31101));
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(nullptr, dynamic_cast<CProbePage*>(page));
    page->setCurTabById(111);
    page->onTabChangeNotify(111, -1);
    settle();
    auto* tab = dynamic_cast<CKestaIpTools_Arpwiz*>(page->getChild(111));
    ASSERT_NE(nullptr, tab);
    range(1, 3, 2);
    page->onCommand(30305, 0, nullptr);
    settle();
    EXPECT_NE(nullptr, tab->getChild(312)) << "the result in front";
    EXPECT_EQ(1, tab->isAbleStopTest());
    EXPECT_EQ(1, page->isAbleClose(1)) << "a forced close goes";
    EXPECT_STREQ("Exit IP ARPWiz test?", page->getCloseTitle());
    EXPECT_EQ(-1, page->onTabChangeNotify(106, 1));
    CDialog* ask = popup(30074);
    ASSERT_NE(nullptr, ask);
    char title[64] = "";
    ask->getCaption(title, sizeof title);
    EXPECT_STREQ("Exit IP ARPWiz test?", title);
    const size_t mark = m_frame->commands.size();
    page->closePopupDialog(30074, IDYES);
    settle();
    EXPECT_EQ(106, page->getTestTabID());
    const auto sent = requests(mark);
    ASSERT_EQ(1u, sent.size()) << "the tab stopped the test as it closed";
    EXPECT_EQ(std::vector<uint8_t>(36, 0), sent[0]);
}

}  // namespace

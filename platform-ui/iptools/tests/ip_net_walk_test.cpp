// The Status tab following the daemons' stand-in as it walks a connection:
// Connect on page 31101 sends the mode's setup, the stand-in reports each
// step, and the tab's values and the top text follow each report; a failing
// step, Disconnect, and the PPPoE and IPv6 walks.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/iptools/KestaNetConn.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

class NetWalk : public IpToolsTest {
protected:
    // The port in a mode (1 IPv4, 2 IPv6, 3 PPPoE) with its link up, the stand-in told the lines,
    // page 31101 open.
    void start(int mode, const std::vector<std::string>& lines)
    {
        for (const std::string& l : lines)
            ASSERT_EQ("ok", send(l)) << l;
        m_net = addClient(1002, mode);
        ASSERT_NE(nullptr, m_net);
        // Seven words of 4 bytes make the 28 bytes passed on the next line. The report goes in
        // before open(), so the page is built on a port whose link is already up.
        const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
        m_net->addDataReport(1002, 20103, up.data(), 28);
        ASSERT_NE(nullptr, open(1002));
    }
    CTabControl* tab()
    {
        // Looked up afresh on each call, because the rows come and go with the connection. The
        // result is null while child 106 is absent or is of another class, and text() turns that
        // into "-".
        auto* c = dynamic_cast<CKestaIpTools_Connect*>(m_page->getChild(106));
        return c ? dynamic_cast<CTabControl*>(c->getStatusTab()) : nullptr;
    }
    // The value of a laid-out control; "-" for one that is not.
    std::string text(int id)
    {
        // "-" keeps a missing row apart from a row that is there but empty. After Disconnect the
        // IPv4 test needs both: row 58 is gone and gives "-", row 59 stays and gives "".
        CTabControl* t = tab();
        if (!t || !t->getChild(id))
            return "-";
        char buf[256] = "";
        t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    std::string topText()
    {
        char buf[256] = "";
        m_page->getTopText(buf, sizeof buf);
        return buf;
    }
    // Receives and dispatches until done holds (at most 10 s), noting each
    // new text of the watched values on the way.
    bool until(const std::function<bool()>& done, const std::vector<int>& watch = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (true) {
            // Sampled before done() is asked, so the first round records the texts as they stand
            // before a report is received, and the last round records the text that ends the wait.
            // A text that comes and goes within one round is not seen.
            for (int id : watch) {
                std::vector<std::string>& seen = m_seen[id];
                const std::string now = text(id);
                // Only a change is added: a row that reads "In Progress..." for twenty rounds
                // still gives one entry.
                if (seen.empty() || seen.back() != now)
                    seen.push_back(now);
            }
            // Asked before the deadline, so a condition that already holds returns at once,
            // without receiving anything.
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            m_frame->onReceiveIPC(10);
            pump();
        }
    }
    // Whether the texts came in this order (others may lie between).
    bool cameInOrder(int id, const std::vector<std::string>& texts)
    {
        // Index of the next text to find. For "", "In Progress...", "PASS" it goes 0, 1, 2, 3, and
        // 3 equals the list's size. Other texts leave it where it is; an id that was never watched
        // has no entries and fails any list that is not empty.
        size_t at = 0;
        for (const std::string& s : m_seen[id])
            if (at < texts.size() && s == texts[at])
                ++at;
        return at == texts.size();
    }
    std::string seen(int id)
    {
        // The brackets make an empty text visible in a failure message, as in "[][In
        // Progress...][PASS]".
        std::string all;
        for (const std::string& s : m_seen[id])
            all += "[" + s + "]";
        return all;
    }
    static void address(uint8_t* to, const char* text)
    {
        // A colon occurs in IPv6 texts and not in dotted IPv4 ones, so it picks the family. The
        // target needs room for 16 bytes with IPv6 and 4 with IPv4, and inet_pton returns 1 only
        // for a text it could parse.
        ASSERT_EQ(1, inet_pton(std::strchr(text, ':') ? AF_INET6 : AF_INET, text, to));
    }
    void connectNow()
    {
        m_page->onCommand(30302, 0, nullptr);
        ASSERT_EQ(106, m_page->getTestTabID());
    }

    CKestaNetClient* m_net = nullptr;
    // The texts each watched row has shown, by control id, oldest first. They add up over all
    // until() calls of one test.
    std::map<int, std::vector<std::string>> m_seen;
};

TEST_F(NetWalk, AnIpv4DhcpConnectShowsEachStepThenTheLeaseAndDisconnectEmptiesIt)
{
    // The stock step time: 200 ms between the reports.
    start(1, {"walk lease 10.1.2.50 255.255.0.0 10.1.0.1 10.1.0.2 67 90061 10.1.0.53"});
    // Type 1 is DHCP. It is written into the client's own setup block, so it has to be there
    // before connectNow().
    m_net->getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(1);
    connectNow();
    ASSERT_NE(nullptr, tab());
    // Row 61 belongs to the last step of this walk, so once it passes, the earlier rows have been
    // through all their texts and can be checked.
    ASSERT_TRUE(until([&] { return text(61) == "DNS1(PASS)"; }, {58, 59, 60, 61, 51, 53}))
        << seen(58) << seen(59) << seen(60) << seen(61);
    EXPECT_TRUE(cameInOrder(58, {"", "In Progress...", "PASS"})) << seen(58);
    EXPECT_TRUE(cameInOrder(59, {"", "In Progress...", "PASS"})) << seen(59);
    EXPECT_TRUE(cameInOrder(60, {"", "In Progress...", "PASS"})) << seen(60);
    EXPECT_TRUE(cameInOrder(51, {"", "10.1.0.2:67"})) << seen(51);
    EXPECT_TRUE(cameInOrder(53, {"", "10.1.2.50"})) << seen(53);
    // The values come from the "walk lease" line: address, mask, gateway, server, port, lease
    // seconds, DNS server. The server and its port are joined into one text here.
    EXPECT_EQ("10.1.0.2:67", text(51));
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. The expected text has plural
    // units and a space at its end.
    EXPECT_EQ("1 days 1 hours 1 minutes 1 seconds ", text(52));
    EXPECT_EQ("10.1.2.50", text(53));
    EXPECT_EQ("255.255.0.0", text(54));
    EXPECT_EQ("10.1.0.1", text(55));
    EXPECT_EQ("10.1.0.53", text(56));
    EXPECT_EQ("-", text(57)) << "one DNS server: a full-width row";
    EXPECT_EQ("PASS", text(58));
    EXPECT_EQ("PASS", text(60));
    // Waited for on its own, since the client may turn connected in a later round than the one
    // that fills the last row.
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 1; }));
    EXPECT_NE(std::string::npos, topText().find("-- 10.1.2.50")) << topText();

    m_page->onCommand(30303, 0, nullptr);
    // Both halves are needed: the client's state and the emptied address row need not change in
    // the same round.
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 0 && text(53) == ""; }));
    EXPECT_EQ("", text(54));
    EXPECT_EQ("", text(55));
    EXPECT_EQ("", text(59));
    EXPECT_EQ("-", text(58)) << "iptype 0: no DHCP rows";
    EXPECT_EQ("-", text(61)) << "no DNS entries";
    EXPECT_NE(std::string::npos, topText().find("-- IP Down")) << topText();
}

TEST_F(NetWalk, AFailingGatewayStepShowsFailedAndStaysDown)
{
    start(1, {"walk step 20", "walk fail gateway"});
    m_net->getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(1);
    connectNow();
    // Only the gateway row is watched. The steps before it keep what they found, so the address
    // stays on screen while the gateway's own value in row 55 remains empty.
    ASSERT_TRUE(until([&] { return text(60) == "FAILED"; }, {60})) << seen(60);
    EXPECT_EQ("192.168.0.101", text(53)) << "the stock lease";
    EXPECT_EQ("PASS", text(59));
    EXPECT_EQ("", text(55));
    EXPECT_EQ(0, m_net->isNetConnected());
    EXPECT_NE(std::string::npos, topText().find("-- IP Down")) << topText();
}

TEST_F(NetWalk, APppoeConnectWithChapWalksItsSteps)
{
    start(3, {"walk step 20"});
    // Authentication type 2 selects CHAP alone, so the tab lays out no row 105 for PAP.
    m_net->getStoreOBJ_NetSetup()->getPtr_PPPoE()->set_authtype(2);
    connectNow();
    // The cast checks two things at once: that there is a status tab, and that its class is the
    // one for PPPoE.
    ASSERT_NE(nullptr, dynamic_cast<CKestaNetConn_PPPoE*>(tab()));
    ASSERT_TRUE(until([&] { return text(101) == "PASS"; }, {101, 102, 104, 107})) << seen(101);
    EXPECT_TRUE(cameInOrder(102, {"", "In Progress...", "PASS"})) << seen(102);
    EXPECT_TRUE(cameInOrder(104, {"", "In Progress...", "PASS"})) << seen(104);
    // No "walk lease" line was sent, so this is the same stock address as in the failing gateway
    // test.
    EXPECT_TRUE(cameInOrder(107, {"", "192.168.0.101"})) << seen(107);
    EXPECT_EQ("PASS", text(103));
    EXPECT_EQ("-", text(105)) << "CHAP only: no PAP row";
    EXPECT_EQ("PASS", text(106));
    EXPECT_EQ("192.168.0.1", text(108));
    EXPECT_EQ("192.168.0.1", text(109));
    EXPECT_EQ("", text(110));
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 1; }));
}

TEST_F(NetWalk, AStaticIpv6ConnectWalksTheBlocksValues)
{
    start(2, {"walk step 20"});
    // Points into the client's setup, not to a copy, so the writes below are what Connect sends.
    stIPC_IPV6_setup* s = m_net->getStoreOBJ_NetSetup()->getPtr_IPv6();
    s->set_type(3);
    s->set_with_gwdns(1);
    address(s->ip_addr(), "2001:db8:5::7");
    s->set_ip_preflen(48);
    s->set_gw_switch(1);
    address(s->gw_addr(), "2001:db8:5::1");
    // One server is announced and only dns_server1 is filled, so the walk ends with the single
    // text "DNS1(PASS)" in row 62.
    s->set_dns_num(1);
    address(s->dns_server1(), "2001:db8:5::53");
    connectNow();
    ASSERT_NE(nullptr, dynamic_cast<CKestaNetConn_INET6*>(tab()));
    ASSERT_TRUE(until([&] { return text(62) == "DNS1(PASS)"; }, {60, 61})) << seen(60) << seen(61);
    EXPECT_TRUE(cameInOrder(61, {"", "In Progress...", "PASS"})) << seen(61);
    // Address and prefix length share one row: ip_addr and the 48 of ip_preflen. The gateway is in
    // row 54 here, where the IPv4 tab has its mask.
    EXPECT_EQ("2001:db8:5::7/48", text(53));
    EXPECT_EQ("2001:db8:5::1", text(54));
    EXPECT_EQ("2001:db8:5::53", text(56));
    EXPECT_EQ("PASS", text(60));
    EXPECT_EQ("-", text(59)) << "static: no DHCP rows";
    ASSERT_TRUE(until([&] { return m_net->isNetConnected() == 1; }));
    EXPECT_NE(std::string::npos, topText().find("2001:db8:5::7")) << topText();
}

}  // namespace

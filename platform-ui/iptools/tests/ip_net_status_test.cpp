// The Status tab of page 31101 and its connection-status tabs: the tab of
// each mode, the step captions and lease texts, the rows of each mode and
// their values from the status block, and the rebuilds on a layout change.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "platform-ui/iptools/KestaIpTools_Connect.h"
#include "platform-ui/iptools/KestaNetConn.h"
#include "platform-ui/iptools/KestaNetConnText.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// The family sets the size, 4 bytes for AF_INET and 16 otherwise, and the bytes are in network
// order as the status blocks hold them.
std::vector<uint8_t> addr(int family, const char* text)
{
    std::vector<uint8_t> a(family == AF_INET ? 4 : 16);
    inet_pton(family, text, a.data());
    return a;
}

// The tests here write straight into the client's status block and then call maintain(), so no
// connection has to run. What the tab shows depends only on the block, the mode and the stored
// set-up.
class NetStatus : public IpToolsTest {
protected:
    // The port's client in a mode, its status block cleared; page 31101 open.
    void start(int mode)
    {
        m_net = addClient(1002, mode);
        ASSERT_NE(nullptr, m_net);
        *stat().getPtr_PPPoE() = stIPC_PPPoE_result{};
        *stat().getPtr_IPv4() = stIPC_IPV4_result{};
        *stat().getPtr_IPv6() = stIPC_IPV6_result{};
        // Opened after the blocks are cleared, so the page does not come up with values left by an
        // earlier start().
        ASSERT_NE(nullptr, open(1002));
    }
    // Refers to the client's own store, so a write through it is what the tab reads at its next
    // maintain. It needs a start() that has set m_net.
    CKestaResult_NetStat& stat() { return *m_net->getStoreOBJ_NetStat(); }
    // The Status tab made anew, its first maintain handled.
    CKestaIpTools_Connect* status()
    {
        // Fields that decide the layout, such as the address type, are best written before this
        // call, since the new tab takes its rows from them.
        m_page->createStatusUI(106, 0);
        settle();
        return dynamic_cast<CKestaIpTools_Connect*>(m_page->getChild(106));
    }
    // Gives null if the status tab is of another mode's class, so a test that asks for a class
    // checks the mode too.
    template <class Tab>
    Tab* child()
    {
        CKestaIpTools_Connect* c = dynamic_cast<CKestaIpTools_Connect*>(m_page->getChild(106));
        return c ? dynamic_cast<Tab*>(c->getStatusTab()) : nullptr;
    }
    // Calls the handler directly and does not settle. A test that changes the layout has to settle
    // afterwards, before it looks at the controls.
    void maintain() { m_page->getChild(106)->onMaintain(7); }
    static std::string text(CTabControl* t, int id)
    {
        char buf[512] = "";
        t->getChildCaption(id, buf, sizeof buf);
        return buf;
    }
    // The value controls (ids below 1000), top to bottom, then left to right.
    static std::vector<int> valueIds(CWnd* w)
    {
        std::vector<std::pair<std::pair<int, int>, int>> at;
        for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c))
            if (c->getID() > 0 && c->getID() < 1000) {
                RECT rc{0, 0, 0, 0};
                c->getWindowRect(&rc);
                at.push_back({{rc.top, rc.left}, c->getID()});
            }
        // Pairs compare member by member, so the top edge decides first, then the left edge, then
        // the id: a control at (40, 100) comes before one at (40, 300).
        std::sort(at.begin(), at.end());
        std::vector<int> ids;
        for (auto& a : at)
            ids.push_back(a.second);
        return ids;
    }
    CKestaNetClient* m_net = nullptr;
};

// ---- the shared texts ----

TEST(NetStatusText, StepCaptions)
{
    // Only 2, 4, 5 and 6 have a text. For other values, -1 among them, the result must be an empty
    // string and not null, which EXPECT_STREQ tells apart.
    const struct {
        int32_t step;
        const char* text;
    } cases[] = {{0, ""},       {1, ""},     {2, "N/A"}, {3, ""}, {4, "In Progress..."},
                 {5, "FAILED"}, {6, "PASS"}, {7, ""},    {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_STREQ(c.text, fillStepStatusStr(c.step));
    }
}

TEST(NetStatusText, LeaseTexts)
{
    // Units that are zero are left out and each one written ends in a blank: 172830 seconds are 2
    // days and 30 seconds, with no hours or minutes. All bits set means no end. The -5 arrives as
    // 4294967291, and it must give no text rather than some 49710 days.
    const struct {
        uint32_t lease;
        const char* text;
    } cases[] = {
        {86400 + 3600 + 60 + 1, "1 days 1 hours 1 minutes 1 seconds "},
        {3600, "1 hours "},
        {2 * 86400 + 30, "2 days 30 seconds "},
        {0xFFFFFFFFu, "Infinity"},
        {0, ""},
        {static_cast<uint32_t>(-5), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lease);
        // The buffer starts with "x", so an empty result has to be written and cannot be a buffer
        // left untouched.
        char buf[96] = "x";
        EXPECT_STREQ(c.text, fillLeaseTimeStr(c.lease, buf, sizeof buf));
    }
    // "1 days " takes seven characters and the terminator, which fills the eight bytes exactly.
    // The hours, minutes and seconds of 90061 find no room and are dropped.
    char tiny[8] = "";
    EXPECT_STREQ("1 days ", fillLeaseTimeStr(90061, tiny, sizeof tiny));
}

TEST(NetStatusText, DnsChecks)
{
    char buf[64] = "x";
    // After the count come two flags for each server, done and reached. Done and reached is PASS,
    // done alone is N/A, and not done is still in progress.
    EXPECT_STREQ("DNS1(PASS) DNS2(N/A)", kesta_dns_checks(2, 1, 1, 1, 0, buf, sizeof buf));
    // The count is 1, so the second server's flags are ignored although both are set. With a count
    // of 0 below, no flag matters at all.
    EXPECT_STREQ("DNS1(In Progress...)", kesta_dns_checks(1, 0, 0, 1, 1, buf, sizeof buf));
    EXPECT_STREQ("", kesta_dns_checks(0, 1, 1, 1, 1, buf, sizeof buf));
}

// ---- the Status tab ----

TEST_F(NetStatus, TheModeGivesTheStatusTabAndItsWindow)
{
    const struct {
        int mode;
        int window;
        const char* name;
    } cases[] = {
        {KESTA_NETMODE_PPPOE, 101, "PPPoE Status"},
        {KESTA_NETMODE_IPV4, 102, "INET4 Status"},
        {KESTA_NETMODE_IPV6, 103, "INET6 Status"},
        {KESTA_NETMODE_DIALUP, 104, "DialUp Status"},
        {0, 102, "INET4 Status"},  // in none of the others: IPv4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds the client in its mode and opens the page again, so the tab is chosen
        // when it is made and not by switching a live one.
        start(c.mode);
        CKestaIpTools_Connect* s = status();
        ASSERT_NE(nullptr, s);
        ASSERT_NE(nullptr, s->getStatusTab());
        EXPECT_EQ(c.window, s->getStatusTab()->getID());
        EXPECT_STREQ(c.name, s->getStatusTab()->getName());
    }
}

TEST_F(NetStatus, WithoutANetworkClientTheTabStaysEmpty)
{
    start(KESTA_NETMODE_IPV4);
    const int32_t level = __quor_log_level;
    __quor_log_level = 2;
    testing::internal::CaptureStderr();
    // No client was added for port 4711. The open page serves only as the parent window.
    auto* tab = new CKestaIpTools_Connect("Status", 4711);
    ASSERT_TRUE(tab->createWindow(0, 0, 400, 300, 899, m_page, WS_VISIBLE, 0));
    // Settled while stderr is still captured, so that an error logged from a message handled late
    // is in the text as well.
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    EXPECT_NE(std::string::npos, log.find("ERROR: m_pNetClient is NULL!"));
    EXPECT_EQ(nullptr, tab->getStatusTab());
    EXPECT_EQ(nullptr, tab->getNextChild(nullptr));
}

TEST_F(NetStatus, AMaintainReachesTheStatusTabAtOnce)
{
    start(KESTA_NETMODE_IPV4);
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_INET4>();
    ASSERT_NE(nullptr, t);
    // Written after the tab was made from a cleared block, so only the maintain below can bring
    // the caption.
    stat().getPtr_IPv4()->set_iptype(2);
    stat().getPtr_IPv4()->set_ipstep(KESTA_STEP_FAIL);
    maintain();  // no settle: handled before the call returns
    EXPECT_EQ("FAILED", text(t, 59));
}

// ---- PPPoE ----

TEST_F(NetStatus, PppoeRowsFollowTheAuthType)
{
    // Type 1 leaves out row 104, type 2 leaves out row 105, and type 3 has both.
    const struct {
        int authtype;
        std::vector<int> ids;
    } cases[] = {
        {1, {101, 102, 103, 105, 106, 107, 108, 109, 110}},
        {2, {101, 102, 103, 104, 106, 107, 108, 109, 110}},
        {3, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authtype);
        start(KESTA_NETMODE_PPPOE);
        // The authentication type comes from the stored set-up, not from the status block, and
        // must be set before the tab lays out its rows.
        m_net->getStoreOBJ_NetSetup()->getPtr_PPPoE()->set_authtype(c.authtype);
        ASSERT_NE(nullptr, status());
        EXPECT_EQ(c.ids, valueIds(child<CKestaNetConn_PPPoE>()));
    }
}

TEST_F(NetStatus, PppoeValues)
{
    start(KESTA_NETMODE_PPPOE);
    m_net->getStoreOBJ_NetSetup()->getPtr_PPPoE()->set_authtype(3);
    stIPC_PPPoE_result& s = *stat().getPtr_PPPoE();
    // The steps differ from one another, so a value shown in the wrong row would be noticed: 6, 4,
    // 5, 2 and 3 belong to rows 102 to 106 in this order.
    s.set_discover_step(6);
    s.set_lcp_step(4);
    s.set_chap_step(5);
    s.set_pap_step(2);
    s.set_ncp_step(3);
    s.set_allstep(4);
    s.set_ipaddr(addr(AF_INET, "10.1.2.3").data());
    s.set_rmaddr(addr(AF_INET, "10.1.2.1").data());
    // One server is announced although two addresses are set. Row 110 therefore has to stay empty
    // even after the connection is up.
    s.set_withdns(1);
    s.set_dns1(addr(AF_INET, "8.8.8.8").data());
    s.set_dns2(addr(AF_INET, "8.8.4.4").data());
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_PPPoE>();
    ASSERT_NE(nullptr, t);
    // Not up yet: no addresses although they are set.
    EXPECT_EQ("In Progress...", text(t, 101));
    EXPECT_EQ("PASS", text(t, 102));
    EXPECT_EQ("In Progress...", text(t, 103));
    EXPECT_EQ("FAILED", text(t, 104));
    EXPECT_EQ("N/A", text(t, 105));
    EXPECT_EQ("", text(t, 106));
    for (int id : {107, 108, 109, 110})
        EXPECT_EQ("", text(t, id)) << id;

    // The overall step is what releases the addresses; nothing else in the block changes here.
    s.set_allstep(6);
    maintain();
    EXPECT_EQ("PASS", text(t, 101));
    EXPECT_EQ("10.1.2.3", text(t, 107));
    EXPECT_EQ("10.1.2.1", text(t, 108));
    EXPECT_EQ("8.8.8.8", text(t, 109));
    EXPECT_EQ("", text(t, 110));

    // The hang-up outranks the overall step. Without it these three values would give an empty
    // text, "FAILED" and "PASS".
    for (int all : {0, 5, 6}) {
        SCOPED_TRACE(all);
        s.set_allstep(all);
        s.set_hangup(1);
        maintain();
        EXPECT_EQ("Modem Hangup", text(t, 101));
    }
}

// ---- IPv4 ----

TEST_F(NetStatus, Ipv4DhcpLayoutFollowsTheLease)
{
    start(KESTA_NETMODE_IPV4);
    stIPC_IPV4_result& s = *stat().getPtr_IPv4();
    // Type 1 is DHCP, which adds the server, lease and step rows 51, 52 and 58 to those of a
    // static address.
    s.set_iptype(1);
    s.set_dhcpstep(KESTA_STEP_INPROGRESS);
    s.set_withdns(1);
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_INET4>();
    ASSERT_NE(nullptr, t);
    // Before the lease: one DNS row of its own (no second pair whose label
    // would stand in the first one's value column), and the check row.
    const std::vector<int> before{51, 52, 53, 54, 55, 56, 58, 59, 60, 61};
    EXPECT_EQ(before, valueIds(t));
    RECT dns{}, subnet{};
    t->getChild(56)->getWindowRect(&dns);
    t->getChild(54)->getWindowRect(&subnet);
    // Equal left and right edges with the mask's row mean that the DNS value has the full width.
    EXPECT_EQ(subnet.left, dns.left);
    EXPECT_EQ(subnet.right, dns.right);
    EXPECT_EQ("In Progress...", text(t, 58));

    s.set_dhcpstep(KESTA_STEP_PASS);
    s.set_servaddr(addr(AF_INET, "192.168.1.1").data());
    // The port is held in network order. Shown without the swap back, 67 would read 17152 on a
    // little-endian machine.
    s.set_servport(htons(67));
    s.set_leasetime(3600);
    s.set_ipstep(6);
    s.set_ipaddr(addr(AF_INET, "192.168.1.50").data());
    s.set_ipmask(addr(AF_INET, "255.255.255.0").data());
    s.set_gwstep(6);
    s.set_gwaddr(addr(AF_INET, "192.168.1.1").data());
    // A passed gateway step is not enough for "PASS" in row 60: the probe must also be done and
    // have reached the gateway.
    s.set_gwprobe_done(1);
    s.set_gwprobe_reach(1);
    s.set_dnsstep(6);
    s.set_dns1addr(addr(AF_INET, "192.168.1.2").data());
    s.set_dns1probe_done(1);
    s.set_dns1probe_reach(1);
    maintain();
    settle();
    // One server is still one value, so the rows equal those before the lease and there is no 57.
    const std::vector<int> after{51, 52, 53, 54, 55, 56, 58, 59, 60, 61};
    EXPECT_EQ(after, valueIds(t));
    RECT full{};
    t->getChild(56)->getWindowRect(&full);
    RECT mask{};
    t->getChild(54)->getWindowRect(&mask);
    EXPECT_EQ(mask.left, full.left);
    EXPECT_EQ(mask.right, full.right);
    // The first maintain may have gone into laying out the rows anew. This second one fills in the
    // values in any case.
    maintain();
    settle();
    EXPECT_EQ("192.168.1.1:67", text(t, 51));
    EXPECT_EQ("1 hours ", text(t, 52));
    EXPECT_EQ("192.168.1.50", text(t, 53));
    EXPECT_EQ("255.255.255.0", text(t, 54));
    EXPECT_EQ("192.168.1.1", text(t, 55));
    EXPECT_EQ("192.168.1.2", text(t, 56));
    EXPECT_EQ("PASS", text(t, 58));
    EXPECT_EQ("PASS", text(t, 59));
    EXPECT_EQ("PASS", text(t, 60));
    EXPECT_EQ("DNS1(PASS)", text(t, 61));

    // Ten more maintains keep the same controls: no rebuild.
    CWnd* first = t->getChild(51);
    for (int i = 0; i < 10; ++i) {
        maintain();
        settle();
    }
    EXPECT_EQ(first, t->getChild(51));
}

TEST_F(NetStatus, Ipv4StaticWithoutDnsHasNoDnsRows)
{
    start(KESTA_NETMODE_IPV4);
    stIPC_IPV4_result& s = *stat().getPtr_IPv4();
    s.set_iptype(2);
    s.set_withdns(0);
    ASSERT_NE(nullptr, status());
    // A static address has no rows 51, 52 and 58, and a count of 0 takes away the address row 56
    // and the check row 61.
    const std::vector<int> ids{53, 54, 55, 59, 60};
    EXPECT_EQ(ids, valueIds(child<CKestaNetConn_INET4>()));
}

TEST_F(NetStatus, Ipv4ChecksAndOutOfRangeDnsCounts)
{
    start(KESTA_NETMODE_IPV4);
    stIPC_IPV4_result& s = *stat().getPtr_IPv4();
    s.set_iptype(2);
    s.set_withdns(2);
    s.set_gwstep(6);
    s.set_dnsstep(6);
    s.set_dns1probe_done(1);
    s.set_dns1probe_reach(1);
    // Done without reached, so the second server shows "N/A" while the first one passes.
    s.set_dns2probe_done(1);
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_INET4>();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("In Progress...", text(t, 60));
    EXPECT_EQ("DNS1(PASS) DNS2(N/A)", text(t, 61));
    s.set_gwprobe_done(1);
    maintain();
    EXPECT_EQ("N/A", text(t, 60));
    // The probe is still marked as done, but the row goes blank because the gateway's own step no
    // longer stands at passed.
    s.set_gwstep(3);
    maintain();
    EXPECT_EQ("", text(t, 60));

    // The count is held within 0 to 2, so -1 acts as 0 and 5 as 2.
    const struct {
        int32_t withdns;
        int entries;
    } cases[] = {{-1, 0}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withdns);
        s.set_withdns(c.withdns);
        EXPECT_EQ(c.entries, t->getDNSNumber());
        maintain();
        settle();
        // The maintain before may rebuild for the new count, the one after must not. If the raw 5
        // were compared with the 2 laid out, they would never agree and each maintain would
        // replace the controls.
        CWnd* kept = t->getChild(59);
        maintain();
        settle();
        EXPECT_EQ(kept, t->getChild(59));
    }
}

// ---- IPv6 ----

TEST_F(NetStatus, Ipv6ValuesAndAddressStep)
{
    start(KESTA_NETMODE_IPV6);
    stIPC_IPV6_result& s = *stat().getPtr_IPv6();
    s.set_iptype(3);
    s.set_withdns(1);
    s.set_ipstep(6);
    s.set_ipaddr(addr(AF_INET6, "2001:db8:1::91").data());
    s.set_ip_preflen(64);
    s.set_dnsstep(6);
    s.set_dns1addr(addr(AF_INET6, "2001:db8::53").data());
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_INET6>();
    ASSERT_NE(nullptr, t);
    // There is no gateway row 55 on this tab, and the step rows stand one id higher than for IPv4:
    // the address step is 60 here and 59 there.
    const std::vector<int> ids{53, 54, 56, 60, 61, 62};
    EXPECT_EQ(ids, valueIds(t));
    EXPECT_EQ("2001:db8:1::91/64", text(t, 53));
    EXPECT_EQ("2001:db8::53", text(t, 56));
    EXPECT_EQ("PASS", text(t, 60));
    // A failed address step shows no text here, unlike on the IPv4 tab, where 5 gives "FAILED".
    // The address is still in the block, but it is shown only while the step is 6.
    const struct {
        int32_t step;
        const char* text;
    } cases[] = {{2, "N/A"}, {5, ""}, {3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        s.set_ipstep(c.step);
        maintain();
        EXPECT_EQ(c.text, text(t, 60));
        EXPECT_EQ("", text(t, 53));
    }
}

TEST_F(NetStatus, Ipv6DhcpServerFromNetworkOrder)
{
    start(KESTA_NETMODE_IPV6);
    stIPC_IPV6_result& s = *stat().getPtr_IPv6();
    // Type 2 is DHCP, so the server, lease and step rows 51, 52 and 59 are there.
    s.set_iptype(2);
    s.set_dhcpstep(6);
    s.set_withdns(0);
    s.set_servaddr(addr(AF_INET6, "fe80::1").data());
    // In network order again: 547 without the swap back would read 8962 on a little-endian
    // machine. The port follows the address after a plain colon, without brackets.
    s.set_servport(htons(547));
    s.set_leasetime(0xFFFFFFFFu);
    ASSERT_NE(nullptr, status());
    auto* t = child<CKestaNetConn_INET6>();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("fe80::1:547", text(t, 51));
    EXPECT_EQ("Infinity", text(t, 52));
    EXPECT_EQ("PASS", text(t, 59));
}

}  // namespace

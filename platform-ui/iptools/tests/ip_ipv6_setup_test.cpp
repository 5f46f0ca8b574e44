// The IPv6 set-up tab of the network set-up tab on page 31101: the rows by
// the address type and switches, the prefix limits, the address texts and
// the block a connect then sends.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptools/KestaIpTools_IPV6Setup.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

// Gives the 16 address bytes in network order, the form in which the block's address fields are
// compared here. The text must be a valid IPv6 literal, because the result of the conversion is
// not looked at.
std::vector<uint8_t> v6(const char* text)
{
    std::vector<uint8_t> a(16);
    inet_pton(AF_INET6, text, a.data());
    return a;
}

class Ipv6Setup : public IpToolsTest {
protected:
    // Puts the default block in place first, then lets prepare change it, and opens the page last.
    // A test therefore states only the fields in which it departs from the defaults, and the tab
    // is built from the finished block.
    void start(const std::function<void(stIPC_IPV6_setup&)>& prepare = {})
    {
        m_net = addClient(1002, 2);
        ASSERT_NE(nullptr, m_net);
        if (m_net->getUISettings())
            *m_net->getUISettings() = stIPC_IPTOOLS_uiprof{};
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_IPv6();
        *m_block = stIPC_IPV6_setup{};
        ASSERT_EQ(0, ip_init_ipv6(m_block));
        if (prepare)
            prepare(*m_block);
        // The writes above are preparation, not a user's change. With the flag down, a later
        // isOBJModified() of 1 can be put down to the tab.
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(1002));
        ASSERT_NE(nullptr, tab());
    }
    // Walks from the page through child 105 and child 31 to the mode tab, anew at each call, so no
    // pointer is held across a page that was closed and reopened. A step that is not there, or a
    // tab of another class, gives null.
    CKestaIpTools_IPV6Setup* tab()
    {
        CWnd* setup = m_page ? m_page->getChild(105) : nullptr;
        CWnd* net = setup ? setup->getChild(31) : nullptr;
        return net ? dynamic_cast<CKestaIpTools_IPV6Setup*>(net->getChild(CKestaIpTools_NetSetup::IDC_MODETAB))
                   : nullptr;
    }
    // Takes the direct children with ids 1 to 999. A set drops their order, so tests of position
    // must read the window rectangles themselves. A null window gives an empty set.
    static std::set<int> ids(CWnd* w)
    {
        std::set<int> out;
        for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c))
            if (c->getID() > 0 && c->getID() < 1000)
                out.insert(c->getID());
        return out;
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[512] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    // Returns the item's value and drops its index. It stays -1 if the call fills in nothing.
    static int current(CTabControl* t, int id)
    {
        int item = -1, index = -1;
        t->getChildCurItem(id, &item, &index);
        return item;
    }
    // Hands the value straight to the command handler as its code, without touching the box. That
    // is how a test can also send a value the box does not offer.
    void choose(int id, int value)
    {
        tab()->onCommand(id, static_cast<unsigned>(value), nullptr);
        settle();
    }
    // The caption must be set before the notification, as the command carries only the id and
    // EDITN_CHANGED and the handler has to read the text from the control.
    void enter(int id, const char* text)
    {
        tab()->setChildCaption(id, text);
        tab()->onCommand(id, EDITN_CHANGED, nullptr);
        settle();
    }
    std::vector<uint8_t> address() const { return std::vector<uint8_t>(m_block->ip_addr(), m_block->ip_addr() + 16); }

    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_IPV6_setup* m_block = nullptr;
};

TEST_F(Ipv6Setup, RowsFollowTheTypeAndSwitches)
{
    // The switches nest. With gwdns 0 neither gw nor dns adds a row, and types 0 and 2 keep to 101
    // and 104 even with all switches on. Static with gw 0 and dns 0 still shows the two choices
    // 105 and 107, but not the address rows 106, 108 and 109. Automatic leaves out 105 and 106
    // even with gw 1.
    const struct {
        const char* what;
        int type, gwdns, gw, dns;
        std::set<int> shown;
    } cases[] = {
        {"automatic with gateway and DNS: the DNS rows only", 1, 1, 1, 1, {101, 104, 107, 108}},
        {"automatic, both servers", 1, 1, 1, 2, {101, 104, 107, 108, 109}},
        {"automatic without gateway and DNS", 1, 0, 1, 2, {101, 104}},
        {"static without gateway and DNS", 3, 0, 1, 2, {101, 102, 103, 104}},
        {"static, gateway off, no DNS", 3, 1, 0, 0, {101, 102, 103, 104, 105, 107}},
        {"static, everything", 3, 1, 1, 2, {101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {"stored down", 0, 1, 1, 2, {101, 104}},
        {"stored DHCP", 2, 1, 1, 2, {101, 104}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start([&](stIPC_IPV6_setup& b) {
            b.set_type(c.type);
            b.set_with_gwdns(c.gwdns);
            b.set_gw_switch(c.gw);
            b.set_dns_num(c.dns);
        });
        EXPECT_EQ(c.shown, ids(tab()));
        // Only the cases with a second server have both controls to compare. Touching edges are
        // allowed, an overlap is not.
        if (c.shown.count(109)) {
            RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
            tab()->getChild(108)->getWindowRect(&a);
            tab()->getChild(109)->getWindowRect(&b);
            EXPECT_LE(a.bottom, b.top) << "the secondary server on a row of its own";
        }
        // The next case calls start() again, and its rows must come from a page built for that
        // case.
        m_page->closePage(1);
        settle();
    }
}

TEST_F(Ipv6Setup, SwitchesRebuildAndStoredValuesAreShown)
{
    start();
    EXPECT_EQ(1, current(tab(), 101));
    choose(101, 3);
    EXPECT_EQ(3, m_block->type());
    EXPECT_EQ(1, m_profile->isOBJModified());
    // No line of this test enters these three texts; they come with the default block once the
    // static rows exist.
    EXPECT_EQ("2001:db8:1::91", caption(tab(), 102));
    EXPECT_EQ("64", caption(tab(), 103));
    EXPECT_EQ("2001:db8:1::1", caption(tab(), 106));
    choose(107, 2);
    EXPECT_NE(nullptr, tab()->getChild(109));
    choose(105, 0);
    EXPECT_EQ(nullptr, tab()->getChild(106));
    choose(104, 0);
    EXPECT_EQ((std::set<int>{101, 102, 103, 104}), ids(tab()));
    // Values the boxes do not offer change nothing.
    m_profile->forceOBJModified(0);
    choose(101, 2);
    choose(104, 5);
    // Type 2 can be stored, as the rows test shows, yet choosing it leaves the 3 from before. In
    // the same way 5 leaves with_gwdns at the 0 chosen last.
    EXPECT_EQ(3, m_block->type());
    EXPECT_EQ(0, m_block->with_gwdns());
    EXPECT_EQ(0, m_profile->isOBJModified());
}

TEST_F(Ipv6Setup, ThePrefixIsStoredWithinZeroTo128)
{
    start([](stIPC_IPV6_setup& b) { b.set_type(3); });
    const struct {
        const char* text;
        // The order counts, because the block carries over from case to case. "64" stands before
        // the refused texts, so each of them must leave 64 behind; "129" straight after "128"
        // would have to leave 128.
        int want;
    } cases[] = {{"0", 0}, {"128", 128}, {"64", 64}, {"129", 64}, {"200", 64}, {"-1", 64}, {"6x", 64}, {"", 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enter(103, c.text);
        EXPECT_EQ(c.want, m_block->ip_preflen());
        // A refused text must also leave the edit field, which goes back to the stored number.
        EXPECT_EQ(std::to_string(c.want), caption(tab(), 103));
    }
}

TEST_F(Ipv6Setup, AddressTextsThatDoNotParseKeepTheBlock)
{
    start([](stIPC_IPV6_setup& b) { b.set_type(3); });
    // The log level is raised only around this one entry and put back before the checks, so the
    // captured text belongs to the change of address.
    const std::string log = [&] {
        const int32_t level = __quor_log_level;
        __quor_log_level = 2;
        testing::internal::CaptureStderr();
        enter(102, "2001:db8:2::5");
        const std::string out = testing::internal::GetCapturedStderr();
        __quor_log_level = level;
        return out;
    }();
    EXPECT_EQ(v6("2001:db8:2::5"), address());
    EXPECT_NE(std::string::npos, log.find("IP addr changed to \"2001:db8:2::5\"")) << log;
    // The accepted address above has marked the profile as changed. Clearing the flag lets the
    // refused one prove that it marks nothing.
    m_profile->forceOBJModified(0);
    enter(102, "2001:db8:::5");
    EXPECT_EQ(v6("2001:db8:2::5"), address());
    EXPECT_EQ("2001:db8:2::5", caption(tab(), 102));
    EXPECT_EQ(0, m_profile->isOBJModified());
    enter(106, "fe80::1");
    EXPECT_EQ(v6("fe80::1"), std::vector<uint8_t>(m_block->gw_addr(), m_block->gw_addr() + 16));
    const std::vector<uint8_t> server(m_block->dns_server1(), m_block->dns_server1() + 16);
    const std::string shown = caption(tab(), 108);
    // An IPv4 literal does not parse as IPv6, so both the stored bytes and the text shown must
    // equal the copies taken just before.
    enter(108, "192.168.0.1");
    EXPECT_EQ(server, std::vector<uint8_t>(m_block->dns_server1(), m_block->dns_server1() + 16));
    EXPECT_EQ(shown, caption(tab(), 108));
}

TEST_F(Ipv6Setup, SubPageOneHoldsTheVlanRows)
{
    start();
    // The second argument is the page turned to: 1 leaves the VLAN window alone on the tab, and
    // the 0 below brings back the rows of an automatic set-up with one DNS server.
    tab()->onSubHBoxChange(0, 1);
    settle();
    EXPECT_EQ((std::set<int>{CKestaIpTools_IPV6Setup::IDC_VLAN}), ids(tab()));
    EXPECT_NE(nullptr, dynamic_cast<CKestaIpTools_VLANSetup*>(tab()->getChild(61)));
    tab()->onSubHBoxChange(1, 0);
    settle();
    EXPECT_EQ((std::set<int>{101, 104, 107, 108}), ids(tab()));
}

TEST_F(Ipv6Setup, AStaticConnectSendsTheBlock)
{
    start();
    choose(101, 3);
    enter(102, "2001:db8:1::91");
    enter(103, "64");
    // Read before the connect, so that the wait below does not accept a 10110 unit sent earlier.
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_EQ(0, m_net->netConnect(0, nullptr));
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10110, 5000, &unit, from));
    EXPECT_EQ(32u + 176u, unit.length);
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    ASSERT_EQ(32u + 176u, bytes.size());
    // The unit is 208 bytes long: 32 bytes, then the block of 176. In the block the type is the
    // first word, the address takes bytes 88 to 103 and the prefix length the word at 104.
    const uint8_t* block = bytes.data() + 32;
    EXPECT_EQ(shelltest::words({3}), std::vector<uint8_t>(block, block + 4));
    EXPECT_EQ(v6("2001:db8:1::91"), std::vector<uint8_t>(block + 88, block + 104));
    EXPECT_EQ(shelltest::words({64}), std::vector<uint8_t>(block + 104, block + 108));
}

}  // namespace

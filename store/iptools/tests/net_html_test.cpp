// The report tables of the network setup and status blocks, the stored
// setup's body by its mode and the connection sections of an IP test
// result: the exact lines of the row formats, the cells each value gives,
// and no password text anywhere.
#include "store/iptools/IpSetupHtml.h"
#include "store/iptools/IpSetupXml.h"
#include "store/iptools/IpStatusHtml.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::captured;
using iptest::kManPort;
using iptest::kWifiPort;
using iptest::setV4;
using iptest::setV6;

// A port whose network setup is the base class.
constexpr int kPlainPort = 1;
// The PPPoE blocks here carry this text, and the tests search finished reports for it. It has ten
// characters while the report shows eight stars, so the mask does not follow its length.
constexpr char kPassword[] = "Zq7-secret";

// The row lines as the formats give them at font size 3.
std::string spaced(const char* a, const char* b)
{
    // The row helpers differ only in blanks and column spans. The tables are compared byte for
    // byte, so a row must use the helper with exactly its spacing; here there are blanks after the
    // opening row tag and on both sides of the closing font tag.
    return std::string("\t<tr> <font size=\"3\"> <td>") + a + "</td><td>" + b + "</td> </font> </tr>\n";
}
// Same opening as spaced, but no blanks around the closing font tag. The address and mask rows and
// most status rows have this form.
std::string half(const char* a, const char* b)
{
    return std::string("\t<tr> <font size=\"3\"> <td>") + a + "</td><td>" + b + "</td></font></tr>\n";
}
// No blank after the opening row tag either. The gateway and DNS rows with a value use it, while a
// gateway that is off comes in the half form.
std::string tight(const char* a, const char* b)
{
    return std::string("\t<tr><font size=\"3\"> <td>") + a + "</td><td>" + b + "</td></font></tr>\n";
}
// Both cells span two columns, because a VLAN tag row below it has four cells: ID, its value, Pri.
// and its value.
std::string spacedWide(const char* a, const char* b)
{
    return std::string("\t<tr> <font size=\"3\"> <td colspan=2>") + a + "</td><td colspan=2>" + b +
           "</td> </font> </tr>\n";
}
// The two-column spans again with the tight spacing, for the user and password rows of the PPPoE
// table.
std::string tightWide(const char* a, const char* b)
{
    return std::string("\t<tr><font size=\"3\"> <td colspan=2>") + a + "</td><td colspan=2>" + b +
           "</td></font></tr>\n";
}
const std::string kOpen = "<table border=\"1\">\n";
// Without a line break, unlike kOpen: the VLAN table sits inside the setup's table and the two
// closings follow each other directly. Where a section ends a table with a break, the test spells
// that out.
const std::string kClose = "</table>";
// The complete inner table that ends a setup without tags. It is built at start-up from kOpen,
// kClose and spaced, so it must stay below the two strings, which are initialised in the order
// they are written.
const std::string kVlanOff = kOpen + spaced("VLAN", "Off") + kClose;

// Puts tags into whichever setup block ip_put_vlans accepts. The count is passed on as given and
// is not taken from the number of pairs; idPri may hold at most four, since nothing checks it
// against the array.
template <class Block>
void setVlans(Block* b, int count, std::vector<std::pair<int, int>> idPri)
{
    int n = 0;
    st8021Q_VlanInfo tags[4];
    // Gives the four tags their starting values, so those without a pair are defined too. The
    // count it writes to n is not used further.
    __vlan_setup_init(&n, tags);
    for (size_t i = 0; i < idPri.size(); ++i) {
        tags[i].set_vlanid(idPri[i].first);
        tags[i].set_priority(idPri[i].second);
    }
    ip_put_vlans(b, count, tags);
}

// The four setups of the report: their blocks as a page leaves them.
stIPC_IPV4_setup dhcpV4()
{
    // Type 1 is captioned DHCP. The address, gateway and DNS values filled in below are bait: the
    // expected table has none of them.
    stIPC_IPV4_setup b;
    b.set_type(1);
    b.set_with_gwdns(1);
    // Static values that a DHCP setup must not show.
    setV4(b.ip_addr(), "192.168.7.101");
    b.set_gw_switch(1);
    setV4(b.gw_addr(), "192.168.7.1");
    b.set_dns_num(2);
    setV4(b.dns_server1(), "192.168.7.53");
    return b;
}

// Type 2 is captioned Static. With the gateway switched on and two DNS servers this block brings
// out every optional row of the IPv4 table.
stIPC_IPV4_setup staticV4()
{
    stIPC_IPV4_setup b;
    b.set_type(2);
    b.set_with_gwdns(1);
    setV4(b.ip_addr(), "192.168.0.101");
    setV4(b.ip_mask(), "255.255.255.0");
    b.set_gw_switch(1);
    setV4(b.gw_addr(), "192.168.0.1");
    b.set_dns_num(2);
    setV4(b.dns_server1(), "192.0.2.53");
    setV4(b.dns_server2(), "198.51.100.53");
    return b;
}

stIPC_IPV6_setup autoV6()
{
    stIPC_IPV6_setup b;
    b.set_type(1);
    // With this flag at 0 the expected table says Disable and then lists both DNS servers. The
    // DHCP block has it at 1, says Enable and lists none.
    b.set_with_gwdns(0);
    setV6(b.ip_addr(), "2001:db8:1::91");  // static only
    b.set_dns_num(2);
    setV6(b.dns_server1(), "2001:db8::53");
    setV6(b.dns_server2(), "2001:db8::35");
    return b;
}

// The user name is a parameter so that the escaping test can pass one with markup characters; the
// other tests take the default.
stIPC_PPPoE_setup manualPppoe(const char* user = "office")
{
    stIPC_PPPoE_setup b;
    // 2 is captioned CHAP; 0 counts as unknown and leaves the table empty.
    b.set_authtype(2);
    b.set_username(user);
    b.set_password(kPassword);
    // This flag decides whether the manual DNS rows appear at all, and the count below decides the
    // caption and how many servers are listed.
    b.set_manualdns(1);
    b.set_dns_num(2);
    setV4(b.dns_server1(), "10.0.0.1");
    setV4(b.dns_server2(), "10.0.0.2");
    // Ids and priorities all differ, so swapped tags, or an id in the place of a priority, would
    // change the text.
    setVlans(&b, 2, {{100, 3}, {200, 5}});
    return b;
}

// Compares the whole output of each dump, so a changed blank, a missing row or a wrong order fails
// as surely as a wrong value. The anchor text passed in does not show up in these tables.
TEST(NetSetupHtml, FourSetupsGiveTheirExactTables)
{
    // The inner table for two tags: a caption row of two wide cells, then one row of four cells
    // for each tag.
    const std::string vlanTwo =
        kOpen + spacedWide("VLAN", "2 Tags") +
        "\t<tr> <font size=\"3\"> <td>ID</td><td>100</td> <td>Pri.</td><td>3</td></font> </tr>\n"
        "\t<tr> <font size=\"3\"> <td>ID</td><td>200</td> <td>Pri.</td><td>5</td></font> </tr>\n" +
        kClose;
    // The lambdas in the table below hold references to these blocks, so the blocks have to be
    // declared before it and outlive the loop.
    const stIPC_IPV4_setup dhcp = dhcpV4(), fixed = staticV4();
    const stIPC_IPV6_setup v6 = autoV6();
    const stIPC_PPPoE_setup pppoe = manualPppoe();
    const struct {
        const char* name;
        std::function<int(FILE*)> dump;
        std::string html;
    } cases[] = {
        {"DHCP IPv4", [&](FILE* f) { return html_dumpsetup_ipaddr(&dhcp, f, "a", 3); },
         kOpen + spaced("IP Address", "DHCP") + spaced("Gateway and DNS", "Enable") + kVlanOff + kClose},
        {"static IPv4 with two DNS", [&](FILE* f) { return html_dumpsetup_ipaddr(&fixed, f, "a", 3); },
         kOpen + spaced("IP Address", "Static") + spaced("Gateway and DNS", "Enable") +
             half("IP Address", "192.168.0.101") + half("Subnet Mask", "255.255.255.0") +
             tight("Gateway", "192.168.0.1") + tight("Primary DNS", "192.0.2.53") +
             tight("Secondary DNS", "198.51.100.53") + kVlanOff + kClose},
        {"IPv6 automatic", [&](FILE* f) { return html_dumpsetup_ipaddrv6(&v6, f, "a", 3); },
         kOpen + spaced("IP Address", "AUTO") + spaced("Gateway and DNS", "Disable") +
             tight("Primary DNS", "2001:db8::53") + tight("Secondary DNS", "2001:db8::35") + kVlanOff + kClose},
        {"PPPoE, manual DNS, two tags", [&](FILE* f) { return html_dumpsetup_pppoe(&pppoe, f, "a", 3); },
         kOpen + spacedWide("Authentication", "CHAP") + tightWide("User ID", "office") +
             tightWide("Password", "********") +
             "\t<tr><font size=\"3\"> <td>DNS</td><td>Manual DNS</td><td>Prmry. & Scndry.</td></font></tr>\n"
             "\t<tr><font size=\"3\"> <td colspan=2></td><td colspan=2>10.0.0.1</td></font></tr>\n"
             "\t<tr><font size=\"3\"> <td colspan=2></td><td colspan=2>10.0.0.2</td></font></tr>\n" +
             vlanTwo + kClose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither 0 nor -1, so the check for 0 also proves that the dump ran inside captured.
        int ret = -2;
        EXPECT_EQ(c.html, captured([&](FILE* f) { ret = c.dump(f); }));
        EXPECT_EQ(0, ret);
    }
}

// A type or authentication outside the known values returns -1, yet the table is still opened and
// closed, so the markup around it stays balanced.
TEST(NetSetupHtml, ValuesOutsideTheirListsLeaveAnEmptyTable)
{
    stIPC_IPV4_setup v4 = staticV4();
    stIPC_IPV6_setup v6 = autoV6();
    stIPC_PPPoE_setup pppoe = manualPppoe();
    const struct {
        const char* name;
        // Each lambda uses the comma operator to set the bad value first and then return the
        // dump's result. The blocks are shared between the cases and changed in place, so every
        // case sets its own value.
        std::function<int(FILE*)> dump;
    } cases[] = {
        {"IPv4 type 0", [&](FILE* f) { return v4.set_type(0), html_dumpsetup_ipaddr(&v4, f, "", 3); }},
        {"IPv4 type 3", [&](FILE* f) { return v4.set_type(3), html_dumpsetup_ipaddr(&v4, f, "", 3); }},
        {"IPv6 down", [&](FILE* f) { return v6.set_type(0), html_dumpsetup_ipaddrv6(&v6, f, "", 3); }},
        {"IPv6 type -1", [&](FILE* f) { return v6.set_type(-1), html_dumpsetup_ipaddrv6(&v6, f, "", 3); }},
        {"PPPoE unknown", [&](FILE* f) { return pppoe.set_authtype(0), html_dumpsetup_pppoe(&pppoe, f, "", 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as success, so the -1 expected below can only come from the dump.
        int ret = 0;
        EXPECT_EQ(kOpen + kClose, captured([&](FILE* f) { ret = c.dump(f); }));
        EXPECT_EQ(-1, ret);
    }
    // The stream is valid here; the missing block alone must give -1.
    EXPECT_EQ(-1, html_dumpsetup_ipaddr(nullptr, stdout, "", 3));
    EXPECT_EQ(-1, html_dumpsetup_pppoe(&pppoe, nullptr, "", 3));
}

// Covers the counts on both sides of the four tags a block can hold. One to three tags get a
// caption row, four get tag rows without a caption, and a negative count gives no rows.
TEST(NetSetupHtml, VlanTablesByCount)
{
    st8021Q_VlanInfo tags[4];
    int n = 0;
    // Leaves the priorities at 0, which is the value the expected rows below contain.
    __vlan_setup_init(&n, tags);
    // Ids 10 to 13, so a row shows which tag it came from.
    for (int i = 0; i < 4; ++i)
        tags[i].set_vlanid(10 + i);
    // The expected row of one tag. Its spacing fits neither spaced nor half, so it is written out.
    const auto tag = [](int id) {
        return "\t<tr> <font size=\"3\"> <td>ID</td><td>" + std::to_string(id) +
               "</td> <td>Pri.</td><td>0</td></font> </tr>\n";
    };
    const struct {
        int count;
        std::string rows;
    } cases[] = {
        {0, spaced("VLAN", "Off")},
        {1, spacedWide("VLAN", "1 Tag") + tag(10)},
        {2, spacedWide("VLAN", "2 Tags") + tag(10) + tag(11)},
        {3, spacedWide("VLAN", "3 Tags") + tag(10) + tag(11) + tag(12)},
        {4, tag(10) + tag(11) + tag(12) + tag(13)},
        {9, tag(10) + tag(11) + tag(12) + tag(13)},  // never past the block's four
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The array has four tags in every case and only the count changes. A count of 9 must
        // therefore stop after id 13 and give the same text as a count of 4.
        EXPECT_EQ(kOpen + c.rows + kClose, captured([&](FILE* f) { html_dumpsetup_vlan(c.count, tags, f, "", 3); }));
    }
    int ret = 0;
    // The caption row depends on the count alone and is written before the missing tags are
    // noticed; the table is still closed and the result is -1.
    EXPECT_EQ(kOpen + spacedWide("VLAN", "2 Tags") + kClose,
              captured([&](FILE* f) { ret = html_dumpsetup_vlan(2, nullptr, f, "", 3); }));
    EXPECT_EQ(-1, ret) << "no tags given";
}

TEST(NetSetupHtml, TypedTextsAreEscapedAndThePasswordIsMasked)
{
    // A tag, an ampersand and a double quote in one name, to cover the characters that would break
    // the markup.
    stIPC_PPPoE_setup b = manualPppoe("<b>&\"");
    const std::string html = captured([&](FILE* f) { html_dumpsetup_pppoe(&b, f, "", 3); });
    EXPECT_NE(std::string::npos, html.find(tightWide("User ID", "&lt;b&gt;&amp;&quot;"))) << html;
    // The row formats contain no bold tag of their own, so a match could only be the raw user
    // name.
    EXPECT_EQ(std::string::npos, html.find("<b>"));
    EXPECT_EQ(std::string::npos, html.find(kPassword));
    // Without a password the row stays but its cell is empty, so the stars appear only when there
    // is something to mask.
    b.set_password(nullptr);
    EXPECT_NE(std::string::npos,
              captured([&](FILE* f) { html_dumpsetup_pppoe(&b, f, "", 3); }).find(tightWide("Password", "")));
}

// The caption and the number of listed servers are separate results: a count of 3 has no caption
// but still lists both servers the block holds.
TEST(NetSetupHtml, ManualDnsCountCaptions)
{
    const struct {
        int count;
        const char* caption;
        int servers;
    } cases[] = {{0, "Off", 0}, {1, "Primary", 1}, {2, "Prmry. & Scndry.", 2}, {3, "", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A new block for each case, so a count set earlier does not carry over.
        stIPC_PPPoE_setup b = manualPppoe();
        b.set_dns_num(c.count);
        const std::string html = captured([&](FILE* f) { html_dumpsetup_pppoe(&b, f, "", 3); });
        EXPECT_NE(std::string::npos,
                  html.find(std::string("<td>DNS</td><td>Manual DNS</td><td>") + c.caption + "</td>"));
        // The angle brackets tie the match to a full cell; without them a longer address that
        // merely begins the same way would also match.
        EXPECT_EQ(c.servers > 0, html.find(">10.0.0.1<") != std::string::npos);
        EXPECT_EQ(c.servers > 1, html.find(">10.0.0.2<") != std::string::npos);
    }
    stIPC_PPPoE_setup peer = manualPppoe();
    // The count and both addresses remain in the block, so their rows must disappear because of
    // this flag alone.
    peer.set_manualdns(0);
    EXPECT_EQ(std::string::npos, captured([&](FILE* f) { html_dumpsetup_pppoe(&peer, f, "", 3); }).find("Manual DNS"));
}

// The seconds are split into days, hours, minutes and seconds, and parts that are zero are left
// out. 93784 is 86400 + 7200 + 180 + 4, which gives 1 day, 2 hours, 3 minutes and 4 seconds. The
// units stay plural even for one, and every part ends in a blank.
TEST(NetStatusHtml, LeaseTexts)
{
    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {
        {93784, "1 days 2 hours 3 minutes 4 seconds "},
        {3600, "1 hours "},
        {59, "59 seconds "},
        {86400 + 60, "1 days 1 minutes "},
        {0, ""},
        {-1, ""},  // all bits set: infinite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(c.text, ip_lease_text(c.seconds));
    }
}

TEST(NetStatusHtml, DhcpIpv4StatusGivesItsExactTable)
{
    stIPC_IPV4_result s;
    // For an IPv4 status 1 means DHCP and brings the server and lease rows; 2 is static and drops
    // them.
    s.set_iptype(1);
    s.set_servport(ip_port_word(67));  // 17152 as a word
    // The word holds the port in network byte order: 67 is 0x0043, and with its bytes swapped it
    // reads 0x4300, which is 17152. If this fails, the port in the table below would be wrong as
    // well.
    ASSERT_EQ(17152u, s.servport());
    s.set_leasetime(93784);
    setV4(s.ipaddr(), "10.0.0.2");
    setV4(s.ipmask(), "255.255.255.0");
    s.set_withgw(1);
    setV4(s.gwaddr(), "10.0.0.1");
    int ret = -2;
    // The server address and the DNS count were not set, so the expected rows show an all-zero
    // address with the port appended, and DNS as Off.
    EXPECT_EQ(kOpen + half("DHCP server", "0.0.0.0:67") +
                  half("DHCP Lease Time", "1 days 2 hours 3 minutes 4 seconds ") + half("IP Address", "10.0.0.2") +
                  half("Subnet Mask", "255.255.255.0") + tight("Gateway", "10.0.0.1") + tight("DNS", "Off") + kClose,
              captured([&](FILE* f) { ret = html_dumpresult_ipaddr(&s, f, "x", 3); }));
    EXPECT_EQ(0, ret);

    // Static: no DHCP rows; an infinite lease would be empty anyway.
    s.set_iptype(2);
    // The gateway address from above is still in the block, but with the flag at 0 the row must
    // say Off. Note that this row has the half spacing while a gateway with an address has the
    // tight one.
    s.set_withgw(0);
    s.set_withdns(2);
    setV4(s.dns1addr(), "10.0.0.53");
    setV4(s.dns2addr(), "10.0.1.53");
    EXPECT_EQ(kOpen + half("IP Address", "10.0.0.2") + half("Subnet Mask", "255.255.255.0") + half("Gateway", "Off") +
                  tight("Primary DNS", "10.0.0.53") + tight("Secondary DNS", "10.0.1.53") + kClose,
              captured([&](FILE* f) { html_dumpresult_ipaddr(&s, f, "x", 3); }));
}

TEST(NetStatusHtml, Ipv6StatusShowsTheServerPortAndPrefix)
{
    stIPC_IPV6_result s;
    // The type numbers run the other way round than for IPv4: here 2 brings the DHCP rows and 1,
    // set at the end of the test, removes them.
    s.set_iptype(2);
    setV6(s.servaddr(), "2001:db8::547");
    s.set_servport(ip_port_word(547));
    // All bits set means an infinite lease. Its text is empty, but the row itself stays in the
    // table.
    s.set_leasetime(0xFFFFFFFFu);
    setV6(s.ipaddr(), "2001:db8:1::91");
    // The prefix length goes into the row captioned Subnet Mask, as a plain number.
    s.set_ip_preflen(64);
    s.set_withdns(1);
    setV6(s.dns1addr(), "2001:db8::53");
    EXPECT_EQ(kOpen + half("DHCP server", "2001:db8::547:547") + half("DHCP Lease Time", "") +
                  half("IP Address", "2001:db8:1::91") + half("Subnet Mask", "64") + half("Gateway", "Off") +
                  tight("Primary DNS", "2001:db8::53") + kClose,
              captured([&](FILE* f) { html_dumpresult_ipaddrv6(&s, f, "", 3); }));
    s.set_iptype(1);
    EXPECT_EQ(std::string::npos, captured([&](FILE* f) { html_dumpresult_ipaddrv6(&s, f, "", 3); }).find("DHCP"));
}

// The hang-up flag changes only the caption of the first row. The overall step is still 6, so the
// addresses are listed although the line reads as hung up.
TEST(NetStatusHtml, PppoeStatusWithTheHangUpFlag)
{
    stIPC_PPPoE_result s;
    s.set_allstep(6);
    s.set_hangup(1);
    s.set_discover_step(6);
    s.set_lcp_step(6);
    // The steps below use different values, so a row that reads its neighbour's step would show
    // the wrong caption.
    s.set_chap_step(2);
    s.set_pap_step(0);
    s.set_ncp_step(4);
    setV4(s.ipaddr(), "100.64.0.2");
    setV4(s.rmaddr(), "100.64.0.1");
    s.set_withdns(2);
    setV4(s.dns1(), "100.64.0.53");
    setV4(s.dns2(), "100.64.1.53");
    EXPECT_EQ(kOpen + half("Connection Status:", "Modem Hangup") + half("Discover Status:", "PASS") +
                  half("Link Control Status:", "PASS") + half("CHAP Authentication:", "N/A") +
                  half("PAP Authentication:", "&nbsp;") + half("IP Control Status:", "In Progress...") +
                  half("Local IP", "100.64.0.2") + half("Remote IP", "100.64.0.1") + half("DNS IP", "100.64.0.53") +
                  half("Second DNS", "100.64.1.53") + kClose,
              captured([&](FILE* f) { html_dumpresult_pppoe(&s, f, "", 3); }));

    // Not connected: the overall step's caption and no addresses.
    s.set_hangup(0);
    // The addresses set above are still in the block; an overall step other than 6 is what must
    // keep them out.
    s.set_allstep(5);
    const std::string html = captured([&](FILE* f) { html_dumpresult_pppoe(&s, f, "", 3); });
    EXPECT_NE(std::string::npos, html.find(half("Connection Status:", "FAILED")));
    EXPECT_EQ(std::string::npos, html.find("Local IP"));
}

// 2, 4, 5 and 6 have a caption. The other steps tried, with neighbours, zero and a negative one
// among them, give a non-breaking space, so that the cell is not empty.
TEST(NetStatusHtml, StepCaptions)
{
    const struct {
        int step;
        const char* caption;
    } cases[] = {{6, "PASS"},   {5, "FAILED"}, {4, "In Progress..."}, {2, "N/A"},    {3, "&nbsp;"},
                 {1, "&nbsp;"}, {0, "&nbsp;"}, {7, "&nbsp;"},         {-6, "&nbsp;"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Starts with a character that no caption uses, so a buffer left untouched fails the
        // comparison. The longest caption has 14 characters and fits easily.
        char text[32] = "?";
        EXPECT_EQ(0, _pppoe_step_to_caption(c.step, text));
        EXPECT_STREQ(c.caption, text);
    }
}

// The stored setup and the connection sections, through the platform's
// store manager.
class NetRecordsHtml : public kestatest::KestaFixture {
protected:
    // Makes the setup that the port's factory row gives, with known values in its three network
    // blocks. The result is empty if the manager returns nothing or another type.
    std::unique_ptr<CKestaProfile_NetSetup> setup(int port)
    {
        auto* p = dynamic_cast<CKestaProfile_NetSetup*>(m_manager->allocStoreOBJ(port, 10101));
        EXPECT_NE(nullptr, p);
        std::unique_ptr<CKestaProfile_NetSetup> owned(p);
        if (!p)
            return owned;
        // The defaults go in first, since the blocks assigned below would otherwise be overwritten
        // by them.
        p->initDefault();
        *p->getPtr_IPv4() = staticV4();
        *p->getPtr_IPv6() = autoV6();
        *p->getPtr_PPPoE() = manualPppoe();
        return owned;
    }
    // Makes a connection status for the same port and joins it with a setup, so that one object
    // can feed both the setup and the result sections.
    std::unique_ptr<CKestaResult_NetStat> status(int port, CKestaProfile_NetSetup* from)
    {
        auto* s = dynamic_cast<CKestaResult_NetStat*>(m_manager->allocStoreOBJ(port, 12100));
        EXPECT_NE(nullptr, s);
        std::unique_ptr<CKestaResult_NetStat> owned(s);
        if (!s)
            return owned;
        // The clear comes before the setup and the results are put in, because they have to
        // survive it.
        s->onCleanOBJMembers();
        s->fillSetup(from);
        s->getPtr_IPv4()->set_iptype(1);
        s->getPtr_IPv4()->set_servport(ip_port_word(67));
        setV4(s->getPtr_IPv4()->ipaddr(), "10.0.0.2");
        // Step 6 is needed for the PPPoE table to list its addresses. Each mode has a different
        // address here, so the one that appears tells which table was chosen.
        s->getPtr_PPPoE()->set_allstep(6);
        setV4(s->getPtr_PPPoE()->ipaddr(), "100.64.0.2");
        setV6(s->getPtr_IPv6()->ipaddr(), "2001:db8:1::91");
        return owned;
    }
    // Writes the two index parts and then the two body parts into one stream, so that the index
    // links come ahead of the anchors they point to.
    static std::string sections(CKestaResult_NetStat& s, const char* anchor)
    {
        return captured([&](FILE* f) {
            s.onDumpImpl_index_envsetup(f, anchor);
            s.onDumpImpl_index_envresult(f, anchor);
            s.onDumpImpl_body_envsetup(f, anchor);
            s.onDumpImpl_body_envresult(f, anchor);
        });
    }
};

// Every setup holds all three blocks filled in, so the mode alone must pick the table, and the
// words of the other tables must be absent.
TEST_F(NetRecordsHtml, AStoredSetupShowsTheTableOfItsMode)
{
    const struct {
        int port, mode;
        // Null for dial-up, which has a title but no table at all.
        const char* shows;
        std::vector<const char*> hidden;
    } cases[] = {
        {kManPort, KESTA_NETMODE_IPV4, "<td>Static</td>", {"AUTO", "Authentication"}},
        {kManPort, KESTA_NETMODE_IPV6, "<td>AUTO</td>", {"Static", "Authentication"}},
        {kManPort, KESTA_NETMODE_PPPOE, "<td colspan=2>CHAP</td>", {"Static", "AUTO"}},
        {kManPort, KESTA_NETMODE_DIALUP, nullptr, {"Static", "AUTO", "Authentication", "<table"}},
        // Always IPv4 off the management port; the WiFi port's own setup
        // shows no table, so a port with the base's setup stands for them.
        {kPlainPort, KESTA_NETMODE_PPPOE, "<td>Static</td>", {"AUTO", "Authentication"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " mode " + std::to_string(c.mode));
        auto p = setup(c.port);
        p->setNetMode(c.mode);
        const std::string html = reportInto(*p, "report.html");
        EXPECT_NE(std::string::npos, html.find("<title>Network Setup</title>")) << html;
        if (c.shows) {
            EXPECT_NE(std::string::npos, html.find(c.shows)) << html;
            // The stored setup is written at size 3, while the same table inside the connection
            // sections comes at size 4.
            EXPECT_NE(std::string::npos, html.find("<font size=\"3\">")) << "the stored setup's font size";
        }
        for (const char* h : c.hidden)
            EXPECT_EQ(std::string::npos, html.find(h)) << h;
        EXPECT_EQ(std::string::npos, html.find(kPassword));
    }
}

TEST_F(NetRecordsHtml, ConnectionSectionsWithTheirAnchors)
{
    auto p = setup(kManPort);
    // Set before status() joins the two objects, as the mode shown in the sections is expected to
    // come over with the setup.
    p->setNetMode(KESTA_NETMODE_IPV4);
    auto s = status(kManPort, p.get());
    const std::string html = sections(*s, "r");
    // The first line is already the link to the result section, so the index part for the setup
    // adds no text. Only the mode row is at size 3; the rows of the inner tables are at size 4 and
    // are written out, because the helpers are fixed at 3.
    const std::string expected =
        "<br> <font size=\"4\"> <a href=\"#r-envresult\">IP Tools Test Connection Status</a> </font> </br>\n"
        "<br> <font size=\"4\"> <a id=\"r-envsetup\">IP Tools Test Connection Setup</a> </font> </br>\n"
        "<br> <font size=\"4\"> <a id=\"r-envsetup-netset\">Network Setup</a> </font> </br>\n" +
        kOpen + spaced("Mode", "IPv4") + "</table>\n" + kOpen +
        "\t<tr> <font size=\"4\"> <td>IP Address</td><td>Static</td> </font> </tr>\n";
    // Compares just the beginning, up to the first row of the setup table; the remaining rows have
    // their own exact tests.
    EXPECT_EQ(expected, html.substr(0, expected.size()));
    // This string hides the fixture's method of the same name from here on, so the method has to
    // be called before it.
    const std::string status =
        "<br> <font size=\"4\"> <a id=\"r-envresult\">IP Tools Test Connection Status</a> </font> </br>\n"
        "<br> <font size=\"4\"> <a id=\"r-envresult-netstat\">Network Status</a> </font> </br>\n" +
        kOpen + "\t<tr> <font size=\"4\"> <td>DHCP server</td><td>0.0.0.0:67</td></font></tr>\n";
    EXPECT_NE(std::string::npos, html.find(status)) << html;

    // Without a prefix the parts stand alone.
    const std::string bare = sections(*s, "");
    // An empty prefix must also drop the dash, giving envresult where the prefix r gave
    // r-envresult.
    for (const char* a : {"href=\"#envresult\"", "id=\"envsetup\"", "id=\"envsetup-netset\"", "id=\"envresult\"",
                          "id=\"envresult-netstat\""})
        EXPECT_NE(std::string::npos, bare.find(a)) << a;
}

// The mode is changed on the status object after the setup was joined to it, and the setup keeps
// its own. Both sections must follow the status object.
TEST_F(NetRecordsHtml, TheSectionsFollowTheModeOfTheStatusObject)
{
    const struct {
        int port, mode;
        const char* modeCaption;
        const char* setupRow;
        const char* statusRow;
    } cases[] = {
        {kManPort, KESTA_NETMODE_IPV4, "IPv4", "<td>Static</td>", "<td>10.0.0.2</td>"},
        {kManPort, KESTA_NETMODE_IPV6, "IPv6", "<td>AUTO</td>", "<td>2001:db8:1::91</td>"},
        {kManPort, KESTA_NETMODE_PPPOE, "PPPoE", "<td colspan=2>CHAP</td>", "<td>100.64.0.2</td>"},
        {kManPort, KESTA_NETMODE_DIALUP, "Dial Up", nullptr, nullptr},
        // A port without a port block always shows IPv4.
        {kWifiPort, KESTA_NETMODE_PPPOE, "IPv4", "<td>Static</td>", "<td>10.0.0.2</td>"},
        {kWifiPort, KESTA_NETMODE_IPV6, "IPv4", "<td>Static</td>", "<td>10.0.0.2</td>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " mode " + std::to_string(c.mode));
        auto p = setup(c.port);
        auto s = status(c.port, p.get());
        s->setNetMode(c.mode);
        const std::string html = sections(*s, "");
        EXPECT_NE(std::string::npos, html.find(spaced("Mode", c.modeCaption) + "</table>\n")) << html;
        // The index link names the same anchor in an href, so searching for the id finds the start
        // of the body section and not the link.
        const size_t statusAt = html.find("id=\"envresult\"");
        ASSERT_NE(std::string::npos, statusAt);
        // Split in two because a row in the wrong half would go unnoticed in a search of the whole
        // text.
        const std::string setupPart = html.substr(0, statusAt), statusPart = html.substr(statusAt);
        // The status row is used under this same test, so a case must give both rows or neither.
        if (c.setupRow) {
            EXPECT_NE(std::string::npos, setupPart.find(c.setupRow)) << setupPart;
            EXPECT_NE(std::string::npos, statusPart.find(c.statusRow)) << statusPart;
        } else {
            // The setup half still has its small mode table in dial-up mode, so the check looks
            // for an address row there and not for a table.
            EXPECT_EQ(std::string::npos, setupPart.find("IP Address"));
            EXPECT_EQ(std::string::npos, statusPart.find("<table")) << "dial-up has no status table";
        }
        EXPECT_EQ(std::string::npos, html.find(kPassword));
    }
}

}  // namespace

// The ping profile and result: their XML elements with the defaults and
// the failing reads, the profile's document, the time caption and the
// report tables (the records of every kind side by side:
// ip_test_records_test.cpp).
#include "store/KestaMxml.h"
#include "store/StoreManager_base.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/tests/support/IpKindSamples.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::captured;
using iptest::CXmlDoc;
using iptest::kManPort;
using iptest::ping::customSetup;

TEST(PingXml, AnEmptySetupElementLoadsTheDefaults)
{
    CXmlDoc doc("<pingsetup/>");
    stIPC_PING_setup s;
    s.set_ipv6(1);
    s.reserved0()[0] = 7;
    ASSERT_EQ(0, mxml_load_pingsetup_v1(doc.root(), &s));
    EXPECT_EQ("www.example.com", s.host());
    EXPECT_EQ(10, s.number());
    EXPECT_EQ(1, s.speed());
    EXPECT_EQ(64, s.length());
    EXPECT_EQ(1000, s.timeout());
    EXPECT_EQ(0, s.continuous());
    EXPECT_EQ(1, s.switchon());
    EXPECT_EQ(0, s.ipv6());
    EXPECT_EQ(0, s.reserved0()[0]);
}

TEST(PingXml, SetupRoundTripAndItsTexts)
{
    CXmlDoc doc;
    const stIPC_PING_setup s = customSetup();
    ASSERT_EQ(0, mxml_save_pingsetup_v1(doc.root(), &s));
    EXPECT_STREQ("lab-gw.example.net", doc.attr("pingsetup", "host"));
    EXPECT_STREQ("1472", doc.attr("pingsetup", "length"));
    EXPECT_STREQ("0", doc.attr("pingsetup", "switchon"));
    stIPC_PING_setup back;
    ASSERT_EQ(0, mxml_load_pingsetup_v1(doc.root(), &back));
    EXPECT_EQ(bytes(s), bytes(back));

    // Numbers read as leading decimal digits; a host longer than its field
    // keeps 63 characters.
    const std::string host(70, 'h');
    CXmlDoc odd("<x><pingsetup host=\"" + host + "\" number=\"12abc\" speed=\"x\" timeout=\"-5\"/></x>");
    ASSERT_EQ(0, mxml_load_pingsetup_v1(odd.root(), &back));
    EXPECT_EQ(host.substr(0, 63), back.host());
    EXPECT_EQ(12, back.number());
    EXPECT_EQ(0, back.speed());
    EXPECT_EQ(-5, back.timeout());
    EXPECT_EQ(64, back.length());
}

TEST(PingXml, MissingElementsAndBlocksFailAndChangeNothing)
{
    CXmlDoc empty("<other/>");
    stIPC_PING_setup s = customSetup();
    stIPC_PING_result r = iptest::ping::measured();
    EXPECT_EQ(-1, mxml_load_pingsetup_v1(empty.root(), &s));
    EXPECT_EQ(-1, mxml_load_pingresult_v1(empty.root(), &r));
    EXPECT_EQ(bytes(customSetup()), bytes(s));
    EXPECT_EQ(bytes(iptest::ping::measured()), bytes(r));
    EXPECT_EQ(-1, mxml_load_pingsetup_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_load_pingsetup_v1(empty.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_pingsetup_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_save_pingresult_v1(empty.root(), nullptr));
}

TEST(PingXml, ResultDestinationsByFamily)
{
    stIPC_PING_result v6 = iptest::ping::measured();
    v6.set_ipv6(1);
    iptest::setV6(v6.dst_addr6(), "2001:db8::7");
    const struct {
        const char* name;
        stIPC_PING_result r;
        const char* v4;
        const char* v6;
    } cases[] = {{"IPv4", iptest::ping::measured(), "93.184.216.34", nullptr}, {"IPv6", v6, nullptr, "2001:db8::7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_pingresult_v1(doc.root(), &c.r));
        const char* v4 = doc.attr("pingresult", "dst_addr");
        const char* v6text = doc.attr("pingresult", "dst_addr6");
        EXPECT_EQ(c.v4 ? std::string(c.v4) : "(none)", v4 ? v4 : "(none)");
        EXPECT_EQ(c.v6 ? std::string(c.v6) : "(none)", v6text ? v6text : "(none)");
        stIPC_PING_result back;
        ASSERT_EQ(0, mxml_load_pingresult_v1(doc.root(), &back));
        stIPC_PING_result expected = c.r;
        expected.set_state(0);  // passed through, never stored
        if (c.v6)
            expected.set_dst_addr(nullptr);  // the IPv4 field of an IPv6 result is not stored
        EXPECT_EQ(bytes(expected), bytes(back));
    }
}

TEST(PingXml, AResultReadStopsAtItsFirstMissingFigure)
{
    CXmlDoc doc(
        "<pingresult dst_addr=\"not-an-address\" pkt_sent=\"10\" pkt_recv=\"9\" pkt_dup=\"0\" pkt_unreach=\"0\" "
        "pkt_miss=\"1\" rtp_cur=\"1200\" rtp_avg=\"1100\" rtp_max=\"2000\"/>");
    stIPC_PING_result r = iptest::ping::measured();
    EXPECT_EQ(-1, mxml_load_pingresult_v1(doc.root(), &r));
    EXPECT_EQ(0, r.state()) << "cleared once found";
    EXPECT_EQ("0.0.0.0", iptest::v4(r.dst_addr()));
    EXPECT_EQ(10, r.pkt_sent());
    EXPECT_EQ(9, r.pkt_recv());
    EXPECT_EQ(1, r.pkt_miss());
    EXPECT_EQ(1200, r.rtp_cur());
    EXPECT_EQ(1100, r.rtp_avg());
    EXPECT_EQ(0, r.rtp_min());
    EXPECT_EQ(0, r.rtp_max()) << "after the missing one";
}

TEST(PingHtml, TimeCaptions)
{
    const struct {
        int us;
        const char* text;
    } cases[] = {{1000, "1.000"}, {250, "0.250"}, {999, "0.999"}, {12345, "12.345"},
                 {1, "0.001"},    {0, "N/A"},     {-5, "N/A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.us);
        char text[64] = "?";
        EXPECT_EQ(0, strtrans_us2ms(c.us, text));
        EXPECT_STREQ(c.text, text);
    }
}

TEST(PingHtml, SetupAndResultTables)
{
    stIPC_PING_setup s = customSetup();
    s.set_continuous(0);
    s.set_host("<lab>&\"gw\"");
    const std::string row = "\t<tr><font size=\"4\"> <td>";
    EXPECT_EQ("<table border=\"1\">\n" + row + "Destination</td><td>&lt;lab&gt;&amp;&quot;gw&quot;</td></font></tr>\n" +
                  row + "Number of Pings</td><td>250</td></font></tr>\n" + row +
                  "Length</td><td>1472</td></font></tr>\n" + row + "Pings/Sec</td><td>5</td></font></tr>\n" + row +
                  "Time Out (ms)</td><td>2500</td></font></tr>\n</table>",
              captured([&](FILE* f) { html_dumpsetup_ipping(&s, f, "unused", 4); }));
    s.set_continuous(1);
    EXPECT_NE(std::string::npos, captured([&](FILE* f) {
                                     html_dumpsetup_ipping(&s, f, "", 4);
                                 }).find(row + "Number of Pings</td><td>Continuous Ping</td></font></tr>\n"));

    const stIPC_PING_result r = iptest::ping::measured();
    const std::string wide = "\t<tr><font size=\"4\"> <td colspan=2>";
    EXPECT_EQ("<table border=\"1\">\n" + wide + "Destination</td><td colspan=2>93.184.216.34</td></font></tr>\n" +
                  wide + "Sent</td><td colspan=2>10</td></font></tr>\n" + wide +
                  "Received</td><td colspan=2>9</td></font></tr>\n" + wide +
                  "Unreachable</td><td colspan=2>2</td></font></tr>\n" + wide +
                  "Missing</td><td colspan=2>1</td></font></tr>\n" + row +
                  "Current</td><td>1.250</td> <td>Average</td><td>1.000</td></font></tr>\n" + row +
                  "MIN</td><td>0.999</td> <td>MAX</td><td>12.345</td></font></tr>\n</table>",
              captured([&](FILE* f) { html_dumpresult_ipping(&r, f, "", 4); }));
    EXPECT_EQ(-1, html_dumpresult_ipping(nullptr, stdout, "", 4));
}

class PingRecords : public iptest::CRecordsFixture {
protected:
    std::string profilePath(const std::string& name) const
    {
        return at("home/kesta/kesta-prof/manport/ipping-setup/" + name);
    }
};

TEST_F(PingRecords, AProfileRoundTripsAndItsRootNamesItsForm)
{
    auto p = make<CKestaProfile_IpPing>(kManPort, 10102);
    ASSERT_EQ(0, p->initDefault());
    EXPECT_EQ("www.example.com", p->getPtr_Setup()->host());
    *p->getPtr_Setup() = customSetup();
    ASSERT_EQ(0, p->saveStore("lab"));
    iptest::expectRootType(profilePath("lab"), "pingsetup");

    auto back = make<CKestaProfile_IpPing>(kManPort, 10102);
    ASSERT_EQ(0, back->loadStore("lab"));
    EXPECT_EQ(bytes(customSetup()), bytes(*back->getPtr_Setup()));
}

}  // namespace

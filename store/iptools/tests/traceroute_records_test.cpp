// The trace-route profile and result: the block layouts, the XML elements
// with their defaults, families and damaged hop counts, the hop table and
// the profile's document (the records of every kind side by side:
// ip_test_records_test.cpp).
#include "store/KestaMxml.h"
#include "store/StoreManager_base.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpTraceHops.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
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
using iptest::kRow;
using iptest::trace::example;
using iptest::trace::setHop;

// Returns the rows of a result's hop table alone. It checks that the output starts with the table
// head and ends with the closing tag, then cuts both off, so the tests compare only what varies.
std::string hopRows(const stIPC_TRACERT_result& r)
{
    const std::string html = captured([&](FILE* f) { html_dumpresult_iptrace(&r, f, "", 4); });
    const std::string head =
        "<table border=\"1\">\n" + kRow + "<th>Hop</th><th>TTL (ms)</th><th>Address</th></font></tr>\n";
    EXPECT_EQ(0u, html.find(head)) << html;
    // The 8 is the length of the closing tag; finding it there means that nothing follows the
    // table.
    EXPECT_EQ(html.size() - 8, html.rfind("</table>"));
    return html.substr(head.size(), html.size() - head.size() - 8);
}

TEST(TraceBlocks, SizesAndOffsetsOfTheWire)
{
    EXPECT_EQ(80u, sizeof(stIPC_TRACERT_setup));
    EXPECT_EQ(1252u, sizeof(stIPC_TRACERT_result));
    EXPECT_EQ(20u, sizeof(stIPC_TRACERT_hop));
    EXPECT_EQ(8u, stIPC_TRACERT_setup::dst_host_offset);
    EXPECT_EQ(72u, stIPC_TRACERT_setup::timeout_offset);
    EXPECT_EQ(76u, stIPC_TRACERT_setup::hopmax_offset);
    EXPECT_EQ(4u, stIPC_TRACERT_result::state_offset);
    EXPECT_EQ(24u, stIPC_TRACERT_result::use_inet6_offset);
    EXPECT_EQ(28u, stIPC_TRACERT_result::dst_addr4_offset);
    EXPECT_EQ(32u, stIPC_TRACERT_result::dst_addr6_offset);
    EXPECT_EQ(48u, stIPC_TRACERT_result::hop_num_offset);
    EXPECT_EQ(52u, stIPC_TRACERT_result::hops_offset);
    // 60 hops of 20 bytes fill 1200 bytes from offset 52, which ends at 1252, the size of the
    // whole block.
    EXPECT_EQ(60u * 20u, stIPC_TRACERT_result::hops_width);
    // A hop is four bytes of response time followed by sixteen for the address, enough for either
    // family.
    EXPECT_EQ(4u, stIPC_TRACERT_hop::hop_addr_offset);

    // Hop 60 is the table's last entry: its time at byte 52 + 59 * 20.
    stIPC_TRACERT_result r;
    // Indexes count from 0, so hop 60 has index 59 and starts at byte 1232. The time is stored low
    // byte first, hence 0x04 there.
    setHop(&r, 59, 0x01020304, nullptr);
    setHop(&r, 60, 9, nullptr);  // outside: nothing written
    EXPECT_EQ(0x04, r.wire[52 + 59 * 20]);
    EXPECT_EQ(0x01020304, kesta_trace_hop(r, 59).hop_resp());
    // Reading past the table gives an empty hop instead of bytes beyond the block.
    EXPECT_EQ(0, kesta_trace_hop(r, 60).hop_resp());
}

TEST(TraceXml, AnEmptySetupElementLoadsTheDefaults)
{
    CXmlDoc doc("<tracesetup/>");
    stIPC_TRACERT_setup s;
    // Set beforehand so that the 0 checked below shows the load clearing what the element does not
    // carry.
    s.set_ipv6(1);
    ASSERT_EQ(0, mxml_load_tracesetup_v1(doc.root(), &s));
    EXPECT_EQ("www.example.com", s.dst_host());
    EXPECT_EQ(5, s.timeout());
    EXPECT_EQ(10, s.hopmax());
    EXPECT_EQ(1, s.switchon());
    EXPECT_EQ(0, s.ipv6()) << "not stored";

    stIPC_TRACERT_setup custom;
    custom.set_dst_host("core-7.example.net");
    custom.set_timeout(2);
    custom.set_hopmax(30);
    CXmlDoc out;
    ASSERT_EQ(0, mxml_save_tracesetup_v1(out.root(), &custom));
    EXPECT_STREQ("30", out.attr("tracesetup", "hopmax"));
    // switchon was not set in this block, and its 0 is written out explicitly. If the attribute
    // were left out, the next load would put in the default of 1 and the round trip would fail.
    EXPECT_STREQ("0", out.attr("tracesetup", "switchon"));
    stIPC_TRACERT_setup back;
    ASSERT_EQ(0, mxml_load_tracesetup_v1(out.root(), &back));
    EXPECT_EQ(bytes(custom), bytes(back));
    // The temporary document lives until the end of the full expression, so its root stays valid
    // during the call. Here a missing element is an error.
    EXPECT_EQ(-1, mxml_load_tracesetup_v1(CXmlDoc("<other/>").root(), &back));
}

TEST(TraceXml, TheExampleResultRoundTripsAndShowsItsHops)
{
    const stIPC_TRACERT_result r = example();
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_traceresult_v1(doc.root(), &r));
    EXPECT_STREQ("no", doc.attr("traceresult", "use_inet6"));
    EXPECT_STREQ("192.0.2.80", doc.attr("traceresult", "dst_addr4"));
    // Only the address of the family in use is written; the other attribute is absent rather than
    // empty.
    EXPECT_EQ(nullptr, doc.attr("traceresult", "dst_addr6"));
    EXPECT_STREQ("2", doc.attr("traceresult", "hop_num"));
    EXPECT_STREQ("192.0.2.254", doc.attr("hop_0", "hop_ipv4"));
    EXPECT_STREQ("3", doc.attr("hop_0", "hop_resp"));
    // A hop without an answer still gets its element, with the zero address. Leaving it out would
    // end the next read at that point.
    EXPECT_STREQ("0.0.0.0", doc.attr("hop_1", "hop_ipv4"));

    stIPC_TRACERT_result back;
    // Any state set here has to be gone after the load, since the block is cleared before the
    // attributes are read.
    back.set_state(4);
    ASSERT_EQ(0, mxml_load_traceresult_v1(doc.root(), &back));
    stIPC_TRACERT_result expected = example();
    expected.set_state(0);  // passed through, never stored
    EXPECT_EQ(bytes(expected), bytes(back));

    // The table numbers hops from 1 while the elements count from hop_0. The hop without an answer
    // shows a blank time and a star instead of 0 and 0.0.0.0.
    EXPECT_EQ(kRow + "<td>1</td><td>3</td><td>192.0.2.254</td></font></tr>\n" + kRow +
                  "<td>2</td><td>&nbsp;</td><td>*</td></font></tr>\n",
              hopRows(back));
}

TEST(TraceXml, AnIpv6ResultCarriesOnlyItsFamily)
{
    stIPC_TRACERT_result r;
    r.set_use_inet6(1);
    iptest::setV6(r.dst_addr6(), "2001:db8::80");
    r.set_hop_num(2);
    setHop(&r, 0, 12, "2001:db8::1", true);
    setHop(&r, 1, 40, "2001:db8:0:1::1", true);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_traceresult_v1(doc.root(), &r));
    EXPECT_STREQ("yes", doc.attr("traceresult", "use_inet6"));
    EXPECT_STREQ("2001:db8::80", doc.attr("traceresult", "dst_addr6"));
    EXPECT_EQ(nullptr, doc.attr("traceresult", "dst_addr4"));
    // The family is chosen once for the whole result, so no hop may carry the other family's
    // attribute.
    for (const char* hop : {"hop_0", "hop_1"}) {
        SCOPED_TRACE(hop);
        EXPECT_NE(nullptr, doc.attr(hop, "hop_ipv6"));
        EXPECT_EQ(nullptr, doc.attr(hop, "hop_ipv4"));
    }
    stIPC_TRACERT_result back;
    ASSERT_EQ(0, mxml_load_traceresult_v1(doc.root(), &back));
    EXPECT_EQ(bytes(r), bytes(back));
    EXPECT_EQ(kRow + "<td>1</td><td>12</td><td>2001:db8::1</td></font></tr>\n" + kRow +
                  "<td>2</td><td>40</td><td>2001:db8:0:1::1</td></font></tr>\n",
              hopRows(back));
}

TEST(TraceXml, AMissingHopEndsTheReadKeepingTheCount)
{
    CXmlDoc doc("<traceresult use_inet6=\"no\" dst_addr4=\"192.0.2.80\" hop_num=\"3\">"
                "<hop_0 hop_resp=\"7\" hop_ipv4=\"192.0.2.1\" hop_ipv6=\"2001:db8::1\"/>"
                "<hop_2 hop_resp=\"9\" hop_ipv4=\"192.0.2.3\"/></traceresult>");
    stIPC_TRACERT_result r;
    // hop_1 is missing, so the read fails there, but what was read before it stays in the block:
    // the count of 3 and hop 0. hop_2 is present in the text and still not taken.
    EXPECT_EQ(-1, mxml_load_traceresult_v1(doc.root(), &r));
    EXPECT_EQ(3, r.hop_num());
    EXPECT_EQ(7, kesta_trace_hop(r, 0).hop_resp());
    EXPECT_EQ("192.0.2.1", iptest::v4(kesta_trace_hop(r, 0).hop_addr())) << "the other family's text ignored";
    EXPECT_EQ(bytes(stIPC_TRACERT_hop{}), bytes(kesta_trace_hop(r, 2))) << "not read past the gap";
    // The table follows the count and not the hops that were read, so the two unread ones appear
    // as hops without an answer.
    EXPECT_EQ(kRow + "<td>1</td><td>7</td><td>192.0.2.1</td></font></tr>\n" + kRow +
                  "<td>2</td><td>&nbsp;</td><td>*</td></font></tr>\n" + kRow +
                  "<td>3</td><td>&nbsp;</td><td>*</td></font></tr>\n",
              hopRows(r));
}

TEST(TraceXml, AHopCountOutsideTheTableEndsTheRead)
{
    // 61 is the first count too large for the 60 entries. The read refuses such a count instead of
    // cutting it to fit, and leaves 0 behind.
    for (const char* count : {"61", "1000", "-1"}) {
        SCOPED_TRACE(count);
        CXmlDoc doc(std::string("<traceresult dst_addr4=\"192.0.2.80\" hop_num=\"") + count +
                    "\"><hop_0 hop_resp=\"7\" hop_ipv4=\"192.0.2.1\"/></traceresult>");
        // Starts from a filled result, so the empty hop 0 checked below proves that the old hops
        // were cleared although the read failed.
        stIPC_TRACERT_result r = example();
        EXPECT_EQ(-1, mxml_load_traceresult_v1(doc.root(), &r));
        EXPECT_EQ(0, r.hop_num());
        // The destination is read before the count is checked, so it is kept even when the count
        // is refused.
        EXPECT_EQ("192.0.2.80", iptest::v4(r.dst_addr4()));
        EXPECT_EQ(bytes(stIPC_TRACERT_hop{}), bytes(kesta_trace_hop(r, 0)));
    }
}

TEST(TraceHtml, AReportsHopCountIsUsedWithinTheTable)
{
    const struct {
        int hopNum;
        // The rows expected in the table and the count expected in the XML. Both outputs bring the
        // count into the range 0 to 60, so 61 gives 60 and -1 gives 0.
        int rows;
        int written;
    } cases[] = {{61, 60, 60}, {-1, 0, 0}, {60, 60, 60}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hopNum);
        stIPC_TRACERT_result r;
        r.set_hop_num(c.hopNum);
        // Fills the whole table whatever the count says, so a wrong limit would show as extra or
        // missing rows. Hop i gets the time i + 1.
        for (int i = 0; i < KESTA_TRACERT_HOPS; ++i)
            setHop(&r, i, i + 1, "192.0.2.1");
        const std::string rows = hopRows(r);
        // Each row ends with a line break and the head is already cut off, so counting breaks
        // counts rows.
        EXPECT_EQ(c.rows, std::count(rows.begin(), rows.end(), '\n'));
        if (c.rows) {
            // The last row shows hop number 60 and the time 59 + 1 = 60.
            EXPECT_NE(std::string::npos, rows.find("<td>60</td><td>60</td>"));
        }
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_traceresult_v1(doc.root(), &r));
        EXPECT_STREQ(std::to_string(c.written).c_str(), doc.attr("traceresult", "hop_num"));
        // hop_60 would be a 61st element, one more than the reader accepts.
        EXPECT_EQ(nullptr, doc.find("hop_60"));
    }
}

TEST(TraceHtml, TheSetupTableEscapesTheHost)
{
    stIPC_TRACERT_setup s;
    // Holds the four characters that must be escaped in HTML; unescaped, the host would open a tag
    // in the report.
    s.set_dst_host("<gw>&\"x\"");
    s.set_timeout(5);
    s.set_hopmax(10);
    EXPECT_EQ("<table border=\"1\">\n" + kRow +
                  "<td>Destination</td><td>&lt;gw&gt;&amp;&quot;x&quot;</td></font></tr>\n" + kRow +
                  "<td>Time Out (s)</td><td>5</td></font></tr>\n" + kRow +
                  "<td>Max Hop</td><td>10</td></font></tr>\n</table>",
              captured([&](FILE* f) { html_dumpsetup_iptrace(&s, f, "unused", 4); }));
    // A null setup is refused with -1; stdout merely fills the stream argument.
    EXPECT_EQ(-1, html_dumpsetup_iptrace(nullptr, stdout, "", 4));
}

class TraceRecords : public iptest::CRecordsFixture {
protected:
    // The path must match the place where the profile class stores its files for this port; the
    // test uses it both to look at a saved file and to plant one.
    std::string profilePath(const std::string& name) const
    {
        return at("home/kesta/kesta-prof/manport/iptrace-setup/" + name);
    }
};

TEST_F(TraceRecords, AProfileRoundTripsUnderItsOwnRootType)
{
    auto p = make<CKestaProfile_IpTraceRT>(kManPort, 10103);
    ASSERT_EQ(0, p->initDefault());
    EXPECT_EQ("www.example.com", p->getPtr_Setup()->dst_host());
    // 30 differs from the default of 10 used for a missing attribute, so equal blocks after the
    // load mean that the value went through the file.
    p->getPtr_Setup()->set_hopmax(30);
    ASSERT_EQ(0, p->saveStore("lab"));
    // The folder is named iptrace-setup but the root carries the type tracesetup; the two names
    // must be kept apart when either is changed.
    iptest::expectRootType(profilePath("lab"), "tracesetup");
    auto back = make<CKestaProfile_IpTraceRT>(kManPort, 10103);
    ASSERT_EQ(0, back->loadStore("lab"));
    EXPECT_EQ(bytes(*p->getPtr_Setup()), bytes(*back->getPtr_Setup()));

    // An empty tracesetup element loads with its defaults, as shown above, so the refusal here
    // points to the type on the root.
    plant(profilePath("key"),
          "<?xml version=\"1.0\"?><data port=\"manport\" type=\"iptrace-setup\" version=\"1.0\"><tracesetup/></data>");
    EXPECT_EQ(-1, back->loadStore("key")) << "the store key is not the root type";
}

}  // namespace

// The ARP-wizard profile and result: the record table's capacity and
// bounds, the XML with its failing reads and refused counts, the tables of
// the report and the documents whose table fails their load (the records
// of every kind side by side: ip_test_records_test.cpp).
#include "store/KestaMxml.h"
#include "store/StoreManager_base.h"
#include "store/iptools/IpArpWizHtml.h"
#include "store/iptools/IpArpWizXml.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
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
using iptest::arp::answered;

// Left open on purpose: arpDoc appends the setup element, the table and the closing tag.
const std::string kHead = "<?xml version=\"1.0\"?><data port=\"manport\" type=\"iparpwiz-result\" version=\"1.0\">";

// The setup element is the same in each document, so a load that fails does so because of the
// table passed in. An empty string gives a document with no arpwiz-result element at all.
std::string arpDoc(const std::string& table)
{
    return kHead + "<arpreq timeout=\"2\" subbegin=\"100\" subend=\"102\"/>" + table + "</data>";
}

TEST(ArpBlocks, SizesAndOffsetsOfTheWire)
{
    EXPECT_EQ(12u, sizeof(stIPC_ARPWIZ_setup));
    EXPECT_EQ(48u, sizeof(stIPC_ARPWIZ_record));
    // The offsets leave four bytes for each of the three setup values. In the record, host_resp at
    // 36 runs up to the MAC at 40, whose six bytes end at 46 of 48.
    EXPECT_EQ(4u, stIPC_ARPWIZ_setup::subbegin_offset);
    EXPECT_EQ(8u, stIPC_ARPWIZ_setup::subend_offset);
    EXPECT_EQ(8u, stIPC_ARPWIZ_record::subindex_offset);
    EXPECT_EQ(16u, stIPC_ARPWIZ_record::dst_addr4_offset);
    EXPECT_EQ(36u, stIPC_ARPWIZ_record::host_resp_offset);
    EXPECT_EQ(40u, stIPC_ARPWIZ_record::mac_addr_offset);
}

TEST(ArpTable, CapacitiesAndBounds)
{
    // The capacity is the next multiple of 4 strictly above the count: 3 gives 4, 4 gives 8, 170
    // gives 172. Counts from 0 to 65536 are accepted; one below or above that range leaves a
    // capacity of 0, though the reset still returns 0.
    const struct {
        int count, capacity;
    } cases[] = {{0, 4},     {3, 4},         {4, 8},  {7, 8},     {8, 12},        {170, 172},
                 {254, 256}, {65536, 65540}, {-1, 0}, {65537, 0}, {0x7FFFFFFF, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        CKestaResult_IpArpWiz r(kManPort);
        // Offered before the reset, so the checks below also show that no earlier record survives
        // one, whether the count is accepted or refused.
        r.addArpRecord(0, answered("10.0.0.1", 5).data());
        EXPECT_EQ(0, r.resetArpRecords(c.count));
        EXPECT_EQ(c.capacity, r.getArpCapacity());
        EXPECT_EQ(0, r.getValidArpNum());
        EXPECT_EQ(nullptr, r.getArpRecord(0));
    }

    CKestaResult_IpArpWiz r(kManPort);
    // A count of 7 gives room for 8 records, so index 7 is the last that fits and 8 the first that
    // does not.
    ASSERT_EQ(0, r.resetArpRecords(7));
    const stIPC_ARPWIZ_record rec = answered("10.0.0.6", 1500);
    // The valid number becomes the index plus one, here 6, even though 0 to 4 were skipped; those
    // read as zeroed records.
    EXPECT_EQ(0, r.addArpRecord(5, rec.data()));
    EXPECT_EQ(6, r.getValidArpNum());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bytes(stIPC_ARPWIZ_record{}), bytes(*r.getArpRecord(i))) << i;
    EXPECT_EQ(bytes(rec), bytes(*r.getArpRecord(5)));
    for (int index : {8, -1, 9}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(0, r.addArpRecord(index, rec.data())) << "dropped without a report";
        EXPECT_EQ(6, r.getValidArpNum());
    }
    // A null record is ignored with a 0 as well. The valid number stays 6, so index 6 reads as
    // null although the table has room for it: reads are bounded by the valid number, not by the
    // capacity.
    EXPECT_EQ(0, r.addArpRecord(2, nullptr));
    EXPECT_EQ(nullptr, r.getArpRecord(6));
    EXPECT_EQ(nullptr, r.getArpRecord(-1));

    // Records 0 to 4 were never written: no address, no answer.
    EXPECT_EQ(5, [&] {
        // The writer gets a pointer to record 0 and a count, so the records must lie one after the
        // other in memory.
        const std::string html =
            captured([&](FILE* f) { html_dumpresult_iparpwiz1(r.getValidArpNum(), r.getArpRecord(0), f, "", 4); });
        int n = 0;
        // Of the six valid records, number 5 has an address and an answer and does not match,
        // which leaves five.
        for (size_t at = 0; (at = html.find("<td>*</td><td>&nbsp;</td><td>&nbsp;</td>", at)) != std::string::npos; ++at)
            ++n;
        return n;
    }());

    r.onCleanOBJMembers();
    // Cleaning gives up the capacity too, so a new resetArpRecords is needed before records can be
    // added again.
    EXPECT_EQ(0, r.getArpCapacity());
    EXPECT_EQ(0, r.getValidArpNum());
}

TEST(ArpXml, SetupDefaultsAndRoundTrip)
{
    stIPC_ARPWIZ_setup s;
    // An element without attributes is no failure: each value takes its default.
    ASSERT_EQ(0, mxml_load_arpreqsetup_v1(CXmlDoc("<arpreq/>").root(), &s));
    EXPECT_EQ(3, s.timeout());
    EXPECT_EQ(1, s.subbegin());
    EXPECT_EQ(170, s.subend());
    // All three values differ from the defaults, so an attribute lost on the way would show up in
    // the comparison.
    s.set_timeout(9);
    s.set_subbegin(20);
    s.set_subend(40);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_arpreqsetup_v1(doc.root(), &s));
    EXPECT_STREQ("20", doc.attr("arpreq", "subbegin"));
    stIPC_ARPWIZ_setup back;
    ASSERT_EQ(0, mxml_load_arpreqsetup_v1(doc.root(), &back));
    EXPECT_EQ(bytes(s), bytes(back));
    EXPECT_EQ(-1, mxml_load_arpreqsetup_v1(CXmlDoc("<other/>").root(), &back));
    EXPECT_EQ(bytes(s), bytes(back));
}

TEST(ArpXml, TheExampleRecordRoundTrips)
{
    stIPC_ARPWIZ_record r = answered("192.168.0.101", 1500);
    // Set only to be lost: the record read back is compared with a fresh answered() one, which has
    // neither of these two values set.
    r.set_busy(1);
    r.set_subindex(101);
    CXmlDoc doc("<arpwiz-result/>");
    mxml_node_t* table = doc.find("arpwiz-result");
    ASSERT_EQ(0, kesta_arp_save_record(table, 0, &r));
    EXPECT_STREQ("192.168.0.101", doc.attr("arp_0", "dst_addr4"));
    EXPECT_STREQ("1500", doc.attr("arp_0", "host_resp"));
    EXPECT_STREQ("00:1B:21:A0:0F:EE", doc.attr("arp_0", "mac_addr"));
    stIPC_ARPWIZ_record back;
    ASSERT_EQ(0, kesta_arp_load_record(table, 0, &back));
    EXPECT_EQ(bytes(answered("192.168.0.101", 1500)), bytes(back)) << "only address, time and MAC are stored";
}

TEST(ArpXml, IncompleteRecordsAreRefused)
{
    // Each child breaks one requirement. The last is complete but named arp_1, while record 0 is
    // asked for: the index in the name counts, not the position.
    const struct {
        const char* name;
        const char* child;
    } cases[] = {
        {"five MAC pairs", "<arp_0 dst_addr4=\"10.0.0.1\" host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F\"/>"},
        {"no MAC", "<arp_0 dst_addr4=\"10.0.0.1\" host_resp=\"5\"/>"},
        {"no time", "<arp_0 dst_addr4=\"10.0.0.1\" mac_addr=\"00:1B:21:A0:0F:EE\"/>"},
        {"no address", "<arp_0 host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F:EE\"/>"},
        {"not hexadecimal", "<arp_0 dst_addr4=\"10.0.0.1\" host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F:GG\"/>"},
        {"another child", "<arp_1 dst_addr4=\"10.0.0.1\" host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F:EE\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CXmlDoc doc(std::string("<arpwiz-result>") + c.child + "</arpwiz-result>");
        // Filled beforehand, so that a reader storing values before it has checked them all would
        // be caught.
        stIPC_ARPWIZ_record r = answered("10.9.9.9", 7);
        EXPECT_EQ(-1, kesta_arp_load_record(doc.find("arpwiz-result"), 0, &r));
        EXPECT_EQ(bytes(answered("10.9.9.9", 7)), bytes(r)) << "unchanged";
    }
    // An address that does not parse is no fault: it reads as zero.
    CXmlDoc odd(
        "<arpwiz-result><arp_0 dst_addr4=\"x\" host_resp=\"0\" mac_addr=\"00:00:00:00:00:00\"/></arpwiz-result>");
    // Filled first, so the zero result proves that the address was overwritten and not merely left
    // alone. Time and MAC are zero in the document itself.
    stIPC_ARPWIZ_record r = answered("10.9.9.9", 7);
    ASSERT_EQ(0, kesta_arp_load_record(odd.find("arpwiz-result"), 0, &r));
    EXPECT_EQ(bytes(stIPC_ARPWIZ_record{}), bytes(r));
}

TEST(ArpHtml, SetupAndRecordTables)
{
    stIPC_ARPWIZ_setup s;
    s.set_timeout(3);
    s.set_subbegin(1);
    s.set_subend(170);
    stIPC_IPV4_result status;
    iptest::setV4(status.ipaddr(), "192.168.0.101");
    iptest::setV4(status.ipmask(), "255.255.255.0");
    const auto table = [](const char* first, const char* last) {
        return "<table border=\"1\">\n" + kRow + "<td>Start IP</td><td>" + first + "</td></font></tr>\n" + kRow +
               "<td>End IP</td><td>" + last + "</td></font></tr>\n" + kRow +
               "<td>Time Out (s)</td><td>3</td></font></tr>\n</table>";
    };
    EXPECT_EQ(table("192.168.0.1", "192.168.0.170"),
              captured([&](FILE* f) { html_dumpsetup_iparpwiz(&s, &status, f, "", 4); }));
    EXPECT_EQ(table("0.0.0.0", "0.0.0.0"), captured([&](FILE* f) { html_dumpsetup_iparpwiz(&s, nullptr, f, "", 4); }));

    // The stored time is a thousandth of the printed unit: 1500 becomes 1.500 ms. A time of 0
    // means no answer and blanks both the time and the MAC.
    const stIPC_ARPWIZ_record records[] = {answered("192.168.0.1", 1500), answered("192.168.0.2", 0)};
    EXPECT_EQ("<table border=\"1\">\n" + kRow +
                  "<th>Destination Address</th><th>Response Time (ms)</th><th>MAC Address</th></font></tr>\n" + kRow +
                  "<td>192.168.0.1</td><td>1.500</td><td>00:1B:21:A0:0F:EE</td></font></tr>\n" + kRow +
                  "<td>192.168.0.2</td><td>&nbsp;</td><td>&nbsp;</td></font></tr>\n</table>",
              captured([&](FILE* f) { html_dumpresult_iparpwiz1(2, records, f, "", 4); }));
    EXPECT_EQ(-1, html_dumpresult_iparpwiz1(2, nullptr, stdout, "", 4));
}

class ArpRecords : public iptest::CRecordsFixture {
protected:
    std::string resultPath(const std::string& name) const
    {
        return at("home/kesta/kesta-rslt/manport/iparpwiz-result/" + name);
    }
    // As the tab saves it: three addresses probed, the middle one silent.
    std::unique_ptr<CKestaResult_IpArpWiz> tested()
    {
        auto r = make<CKestaResult_IpArpWiz>(kManPort, 12103);
        if (!r)
            return r;
        // Must come before the adds, since a record beyond the capacity is dropped while the call
        // still returns 0. Three gives room for four.
        r->resetArpRecords(3);
        r->addArpRecord(0, answered("192.168.0.100", 1500).data());
        r->addArpRecord(1, answered("192.168.0.101", 0).data());
        r->addArpRecord(2, answered("192.168.0.102", 250).data());
        stIPC_ARPWIZ_setup s;
        s.set_timeout(2);
        s.set_subbegin(100);
        s.set_subend(102);
        r->setResult_meassetup(s.wire);
        iptest::setLabV4(r->getNetStatOBJ(1));
        r->forceOBJValid(1);
        return r;
    }
};

TEST_F(ArpRecords, ABrokenTableFailsTheLoadKeepingTheRecordsBefore)
{
    // The second record has five MAC pairs. The third is complete, yet must not be taken, because
    // reading stops at the first fault.
    const std::string table = "<arpwiz-result result_num=\"3\">"
                              "<arp_0 dst_addr4=\"192.168.0.100\" host_resp=\"1500\" mac_addr=\"00:1B:21:A0:0F:EE\"/>"
                              "<arp_1 dst_addr4=\"192.168.0.101\" host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F\"/>"
                              "<arp_2 dst_addr4=\"192.168.0.102\" host_resp=\"5\" mac_addr=\"00:1B:21:A0:0F:EE\"/>"
                              "</arpwiz-result>";
    // The section's reader keeps the record completed before the fault ...
    auto r = make<CKestaResult_IpArpWiz>(kManPort, 12103);
    CXmlDoc doc(table);
    EXPECT_EQ(-1, r->onLoadImpl_measresult(doc.root(), "mac", "1.0"));
    ASSERT_EQ(1, r->getValidArpNum());
    EXPECT_EQ("192.168.0.100", iptest::v4(r->getArpRecord(0)->dst_addr4()));
    // ... and the document's load fails, leaving the file as it was.
    plant(resultPath("mac"), arpDoc(table));
    EXPECT_EQ(-1, r->loadStore("mac"));
    EXPECT_EQ(arpDoc(table), qotest::readFile(resultPath("mac")));

    // A document with a setup but no table element fails as well.
    plant(resultPath("notable"), arpDoc(""));
    EXPECT_EQ(-1, r->loadStore("notable"));
}

TEST_F(ArpRecords, CountsOutsideTheTableAreRefusedWithoutAnAllocation)
{
    // 65537 is one more than the largest accepted count, and the last value does not fit into 32
    // bits.
    for (const char* count : {"2147483647", "-5", "65537", "99999999999"}) {
        SCOPED_TRACE(count);
        plant(resultPath("huge"), arpDoc(std::string("<arpwiz-result result_num=\"") + count + "\"/>"));
        // Starts with three records in a table of four, so the zeros below show that the refused
        // load also dropped the old table.
        auto r = tested();
        EXPECT_EQ(-1, r->loadStore("huge"));
        EXPECT_EQ(0, r->getArpCapacity());
        EXPECT_EQ(0, r->getValidArpNum());
    }
}

}  // namespace

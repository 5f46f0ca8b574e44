// The network-discovery profile and result: the merge of report streams and
// of the Ethernet status, the XML with its defaults and failing reads, the
// report tables with escaped device texts and the documents through the
// platform store manager (the factory of every kind:
// ip_test_records_test.cpp).
#include "store/StoreManager_base.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpDiscHtml.h"
#include "store/iptools/IpDiscMerge.h"
#include "store/iptools/IpDiscXml.h"
#include "store/iptools/KestaProfile_DarAdaDisc.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::captured;
using iptest::CXmlDoc;
using iptest::kManPort;
using iptest::kRow;
using iptest::kWifiPort;

using Result = stIPC_NWDISC_result;

struct SDev {
    const char* ip;
    uint8_t last;  // of the MAC 02:00:5E:10:00:xx
    const char* attribute;
    const char* machine;
    const char* group;
    int ping;
};

// Starts from a zeroed block, so bytes after the end of a text stay zero and two devices can be
// compared byte by byte.
stIPC_NWDISC_device device(const SDev& d)
{
    stIPC_NWDISC_device e;
    iptest::setV4(e.ipaddress(), d.ip);
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x10, 0x00, d.last};
    e.set_macaddress(mac);
    e.set_attribute(d.attribute);
    e.set_machinename(d.machine);
    e.set_groupname(d.group);
    e.set_ping(d.ping);
    return e;
}

// The two devices differ in every field, the ping answer included, so a merge that takes one field
// too many or too few is seen.
const SDev kPrinter = {"10.0.0.7", 7, "HP LaserJet", "PRN1", "OFFICE", 1};
const SDev kOther = {"10.0.0.99", 0x99, "switch", "SW9", "LAB", 0};

// A report as the daemon sends it, with counters of its own.
stIPC_NWDISC_report report(int status, int phase, int index, const stIPC_NWDISC_device& d = {}, int found = 0)
{
    stIPC_NWDISC_report r;
    r.set_status(status);
    r.set_phase(phase);
    r.set_devindex(index);
    // The counters follow from the phase, which shows whose header was taken last: phase 2 gives
    // 102, 92 and 2, phase 12 gives 112, 102 and 12.
    r.set_txframes(100 + phase);
    r.set_rxframes(90 + phase);
    r.set_rxerrors(phase);
    r.set_devicesfound(found);
    r.set_networksfound(1);
    std::memcpy(r.device(), d.wire, stIPC_NWDISC_device::kSize);
    return r;
}

// Feeds the reports in order into a copy of the start value and returns that copy; the caller's
// result stays as it was. Each report is expected to be accepted.
Result merged(const std::vector<stIPC_NWDISC_report>& stream, Result start = {})
{
    for (const stIPC_NWDISC_report& r : stream)
        EXPECT_EQ(0, kesta_disc_merge_report(&start, r.wire, stIPC_NWDISC_report::kSize));
    return start;
}

// Returns the whole entry as bytes, so a comparison also covers what lies behind the end of a
// text.
std::vector<uint8_t> entry(const Result& r, int i)
{
    return bytes(kesta_disc_device(r, i));
}

TEST(DiscoveryBlocks, SizesAndOffsetsOfTheWire)
{
    // The numbers fit together. In a device, 16 + 32 = 48, 48 + 18 = 66 and 66 + 18 = 84; a report
    // is 32 + 84 = 116; the result's table starts at 52 and takes 254 * 84 = 21336, which puts
    // ipsubnets at 21388.
    EXPECT_EQ(28u, sizeof(stIPC_NWDISC_setup));
    EXPECT_EQ(84u, sizeof(stIPC_NWDISC_device));
    EXPECT_EQ(116u, sizeof(stIPC_NWDISC_report));
    EXPECT_EQ(21404u, sizeof(stIPC_NWDISC_result));
    EXPECT_EQ(24u, stIPC_NWDISC_setup::pingbrdcast_offset);
    EXPECT_EQ(16u, stIPC_NWDISC_device::attribute_offset);
    EXPECT_EQ(48u, stIPC_NWDISC_device::machinename_offset);
    EXPECT_EQ(66u, stIPC_NWDISC_device::groupname_offset);
    EXPECT_EQ(8u, stIPC_NWDISC_report::devindex_offset);
    EXPECT_EQ(32u, stIPC_NWDISC_report::device_offset);
    EXPECT_EQ(48u, stIPC_NWDISC_result::totaldevs_offset);
    EXPECT_EQ(52u, stIPC_NWDISC_result::devices_offset);
    EXPECT_EQ(254u * 84u, stIPC_NWDISC_result::devices_width);
    EXPECT_EQ(21388u, stIPC_NWDISC_result::ipsubnets_offset);
    EXPECT_EQ(21400u, stIPC_NWDISC_result::hosts_offset);
}

// Gives every byte of the block an owner, the index of the field that covers it. A byte claimed
// twice is an overlap; one still at -1 afterwards is a gap.
template <class Block>
void expectCovered(const char* name)
{
    SCOPED_TRACE(name);
    std::vector<int> owner(Block::kSize, -1);
    for (size_t i = 0; i < Block::fieldCount(); ++i) {
        const record_field& f = Block::fields()[i];
        // Must stop here on failure: the loop below would index past the end of owner.
        ASSERT_LE(f.offset + f.width, Block::kSize) << f.name;
        for (uint32_t k = f.offset; k < f.offset + f.width; ++k) {
            EXPECT_EQ(-1, owner[k]) << f.name << " overlaps at " << k;
            owner[k] = static_cast<int>(i);
        }
    }
    EXPECT_EQ(owner.end(), std::find(owner.begin(), owner.end(), -1)) << "a byte of no field";
}

TEST(DiscoveryBlocks, FieldsCoverEachBlockOnce)
{
    expectCovered<stIPC_NWDISC_setup>("setup");
    expectCovered<stIPC_NWDISC_device>("device");
    expectCovered<stIPC_NWDISC_report>("report");
    expectCovered<stIPC_NWDISC_result>("result");
}

// Streams on a clean result, each with what its end state must show.
TEST(DiscoveryMerge, ReportStreams)
{
    // The checks capture these devices by reference and run at the end of this same function,
    // while they still exist.
    const stIPC_NWDISC_device printer = device(kPrinter), other = device(kOther);
    const stIPC_NWDISC_device zero;
    struct SCase {
        std::string name;
        std::vector<stIPC_NWDISC_report> stream;
        std::function<void(const Result&)> check;
    };
    std::vector<SCase> cases = {
        {"ARP sweep reaches device 4",
         {report(4, 2, 4, printer)},
         [&](const Result& r) {
             // The count is the reported index plus one, not the number of devices seen: one
             // report for index 4 gives 5, with entries 0 to 3 still zero.
             EXPECT_EQ(5, r.totaldevs());
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(bytes(zero), entry(r, i)) << i;
             EXPECT_EQ(bytes(printer), entry(r, 4));
             EXPECT_EQ(4, r.status());
             EXPECT_EQ(2, r.phase());
             EXPECT_EQ(102, r.txframes());
             EXPECT_EQ(92, r.rxframes());
             EXPECT_EQ(2, r.rxerrors());
             EXPECT_EQ(1, r.networksfound());
             EXPECT_EQ(0, r.ipsubnets());
         }},
        {"a later sweep report for device 2 lowers the count",
         {report(4, 2, 4, printer), report(4, 2, 2, other)},
         [&](const Result& r) {
             // The count follows the last sweep report, so index 2 after index 4 takes it from 5
             // down to 3.
             EXPECT_EQ(3, r.totaldevs());
             EXPECT_EQ(bytes(other), entry(r, 2));
             EXPECT_EQ(bytes(printer), entry(r, 4)) << "kept, though out of use";
         }},
        {"SNMP in progress takes the attribute only",
         {report(4, 2, 1, printer), report(4, 5, 1, other)},
         [&](const Result& r) {
             // The later report differs in every field, but phase 5 may change the attribute
             // alone. The count of 2 still comes from the sweep report for index 1.
             stIPC_NWDISC_device want = printer;
             want.set_attribute("switch");
             EXPECT_EQ(bytes(want), entry(r, 1));
             EXPECT_EQ(2, r.totaldevs());
         }},
        {"ping in progress takes the answer only",
         {report(4, 2, 1, printer), report(4, 8, 1, other)},
         [&](const Result& r) {
             // Phase 8 takes the 0 from the other device and leaves its address, MAC and texts
             // aside.
             stIPC_NWDISC_device want = printer;
             want.set_ping(0);
             EXPECT_EQ(bytes(want), entry(r, 1));
         }},
        {"NetBIOS in progress takes the two names only",
         {report(4, 2, 1, printer), report(4, 11, 1, other)},
         [&](const Result& r) {
             // Phase 11 copies machine and group name together; attribute, address and ping stay
             // the printer's.
             stIPC_NWDISC_device want = printer;
             want.set_machinename("SW9");
             want.set_groupname("LAB");
             EXPECT_EQ(bytes(want), entry(r, 1));
         }},
        {"status 6 makes the summary once",
         {report(4, 2, 0, device({"10.0.0.1", 1, "router", "PC1", "WORKGROUP", 1})),
          report(4, 2, 1, device({"10.0.0.2", 2, "N/A", "N/A", "WORKGROUP", 1})),
          report(4, 2, 2, device({"10.0.0.3", 3, "N/A", "N/A", "N/A", 0})), report(6, 12, 2, zero, 3)},
         [&](const Result& r) {
             EXPECT_EQ(1, r.ipsubnets());
             EXPECT_EQ(1, r.server()) << "one attribute other than N/A";
             EXPECT_EQ(1, r.hosts()) << "a name and N/A";
             EXPECT_EQ(1, r.domains()) << "two equal group names and N/A";
             // Both host totals come from the devices found in the closing report, not from
             // counting entries.
             EXPECT_EQ(3, r.dev_host());
             EXPECT_EQ(3, r.net_host());
             // A device with the attribute router is not counted as one: it only adds to server,
             // like any other attribute that is not N/A.
             EXPECT_EQ(0, r.routers());
         }},
        {"group names are compared exactly",
         {report(4, 2, 0, device({"10.0.0.1", 1, "a", "A", "LAB", 1})),
          report(4, 2, 1, device({"10.0.0.2", 2, "b", "B", "lab", 1})),
          report(4, 2, 2, device({"10.0.0.3", 3, "c", "C", "LAB ", 1})),
          report(4, 2, 3, device({"10.0.0.4", 4, "", "", "", 1})), report(6, 12, 0, zero, 4)},
         [&](const Result& r) {
             // LAB, lab, LAB with a trailing space and the empty name make four: neither case nor
             // spaces are evened out.
             EXPECT_EQ(4, r.domains()) << "an empty name is a name";
             EXPECT_EQ(4, r.hosts());
             EXPECT_EQ(4, r.server());
         }},
        {"a second status 6 recounts nothing and takes its devices found",
         {report(4, 2, 0, printer), report(6, 12, 0, zero, 1),
          report(4, 11, 0, device({"10.0.0.7", 7, "x", "OTHER", "ELSEWHERE", 1})), report(6, 12, 0, zero, 7)},
         [&](const Result& r) {
             // The first summary set ipsubnets to 1, and that value bars a recount, although phase
             // 11 has since replaced both names. The host totals lie outside this guard and move
             // from 1 to 7.
             EXPECT_EQ(1, r.hosts());
             EXPECT_EQ(1, r.server());
             EXPECT_EQ(1, r.domains());
             EXPECT_EQ(7, r.dev_host());
             EXPECT_EQ(7, r.net_host());
             EXPECT_EQ("OTHER", kesta_disc_device(r, 0).machinename());
         }},
        {"no summary while the discovery runs",
         {report(4, 2, 0, printer), report(5, 12, 0, zero, 1)},
         [&](const Result& r) {
             // Status 5, which the XML writes as fail, makes no summary even with phase 12 and one
             // device found; the header's status is still taken.
             EXPECT_EQ(0, r.ipsubnets());
             EXPECT_EQ(0, r.hosts());
             EXPECT_EQ(0, r.dev_host());
             EXPECT_EQ(5, r.status());
         }},
    };
    // The values from 0 to 16 other than 2, 5, 8 and 11, plus a negative one. Such a report
    // updates the header but may touch neither the table nor the count.
    for (int phase : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 14, 15, 16, -2}) {
        cases.push_back({"phase " + std::to_string(phase) + " changes no entry",
                         {report(4, 2, 1, printer), report(4, phase, 1, other)},
                         [&, phase](const Result& r) {
                             // The phase is captured by value because the checks run after this
                             // loop, when its variable is gone.
                             EXPECT_EQ(bytes(printer), entry(r, 1));
                             EXPECT_EQ(2, r.totaldevs());
                             EXPECT_EQ(phase, r.phase());
                         }});
    }
    // The table ends at 253, so 254 is the first index outside it. Each is tried in all four
    // phases that write entries, since every one of them has to check the index itself or rely on
    // a common check.
    for (int index : {254, 1000, -1}) {
        for (int phase : {2, 5, 8, 11}) {
            cases.push_back({"device index " + std::to_string(index) + " in phase " + std::to_string(phase),
                             {report(4, 2, 253, printer), report(6, phase, index, other, 9)},
                             [&, phase](const Result& r) {
                                 // The first report fills the last entry and so sets the count to
                                 // 254; the refused index must leave both as they are.
                                 EXPECT_EQ(254, r.totaldevs());
                                 EXPECT_EQ(bytes(printer), entry(r, 253));
                                 for (int i = 0; i < 253; ++i)
                                     ASSERT_EQ(bytes(zero), entry(r, i)) << i;
                                 EXPECT_EQ(6, r.status()) << "the header is taken";
                                 EXPECT_EQ(phase, r.phase());
                                 EXPECT_EQ(9, r.devicesfound());
                                 // The entries never written hold empty texts, which are names.
                                 EXPECT_EQ(254, r.server());
                                 // The two names are the printer's OFFICE and the empty one shared
                                 // by the 253 untouched entries. The summary runs because the
                                 // second report has status 6, even though its device was refused.
                                 EXPECT_EQ(2, r.domains());
                                 EXPECT_EQ(9, r.net_host());
                             }});
        }
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(merged(c.stream));
    }
}

TEST(DiscoveryMerge, ShortReportsAreRefusedAndOnlyTheFirst116BytesCount)
{
    const Result before = merged({report(4, 2, 3, device(kPrinter))});
    Result r = before;
    // Would change the header, entry 0 and the summary if accepted, so a partial merge before the
    // refusal could not go unnoticed.
    const stIPC_NWDISC_report rep = report(6, 2, 0, device(kOther), 5);
    EXPECT_EQ(-1, kesta_disc_merge_report(&r, rep.wire, 115));
    EXPECT_EQ(-1, kesta_disc_merge_report(&r, nullptr, 116));
    EXPECT_EQ(-1, kesta_disc_merge_report(nullptr, rep.wire, 116));
    EXPECT_EQ(bytes(before), bytes(r)) << "nothing changed";

    std::vector<uint8_t> longer(rep.wire, rep.wire + 116);
    // The 284 bytes added behind the report hold a value that would show if they were read into
    // the result.
    longer.resize(400, 0xEE);
    EXPECT_EQ(0, kesta_disc_merge_report(&r, longer.data(), static_cast<int>(longer.size())));
    EXPECT_EQ(bytes(device(kOther)), entry(r, 0));
    EXPECT_EQ(1, r.totaldevs());
}

TEST(DiscoveryMerge, UnterminatedTextsStayInsideTheirFields)
{
    // Every text field full to its end, with no zero: the attribute's 32
    // bytes run on into the machine name's, and so on to the end.
    stIPC_NWDISC_device full;
    std::memset(full.data() + 16, 'A', 32);
    std::memset(full.data() + 48, 'M', 18);
    std::memset(full.data() + 66, 'G', 18);
    stIPC_NWDISC_report sweep = report(4, 2, 0, full);
    // One character less than each field holds, 32 and 18 bytes, because the last byte is kept for
    // the terminating zero.
    const std::string attr(31, 'A'), machine(17, 'M'), group(17, 'G');
    // The texts arrive by two routes: the sweep takes the device as a whole, the later phases take
    // single fields. Both have to end each text inside its field.
    const struct {
        const char* name;
        std::vector<stIPC_NWDISC_report> stream;
    } cases[] = {
        {"ARP sweep", {sweep}},
        {"SNMP and NetBIOS phases", {report(4, 2, 0, device(kPrinter)), report(4, 5, 0, full), report(4, 11, 0, full)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = merged(c.stream);
        const stIPC_NWDISC_device d = kesta_disc_device(r, 0);
        EXPECT_EQ(attr, d.attribute());
        EXPECT_EQ(machine, d.machinename());
        EXPECT_EQ(group, d.groupname());
        // The last byte of each text field: 16 + 31, 48 + 17 and 66 + 17.
        EXPECT_EQ(0, d.data()[47]);
        EXPECT_EQ(0, d.data()[65]);
        EXPECT_EQ(0, d.data()[83]);
    }

    // Two group names that differ only in their 18th byte are one name
    // once cut, and "N/A" followed by more text in the field is a name.
    stIPC_NWDISC_device a, b, na;
    std::memset(a.data() + 66, 'G', 18);
    std::memset(b.data() + 66, 'G', 17);
    // Byte 83 is the last of the group name, 66 + 17. Cutting replaces it with the zero, so the H
    // is lost and both names become the same 17 letters.
    b.data()[83] = 'H';
    a.set_attribute("N/A");
    b.set_attribute("N/A");
    a.set_machinename("N/A");
    b.set_machinename("N/A");
    // N/A plus 29 more letters fills all 32 bytes of the attribute, and six times N/A fills the 18
    // of the machine name. Neither is equal to N/A as a whole, so this device is the one counted
    // in server and in hosts.
    std::memcpy(na.data() + 16, "N/A", 3);
    std::memset(na.data() + 19, 'x', 29);
    std::memcpy(na.data() + 48, "N/AN/AN/AN/AN/AN/A", 18);
    na.set_groupname("N/A");
    const Result r = merged({report(4, 2, 0, a), report(4, 2, 1, b), report(4, 2, 2, na), report(6, 12, 0, {}, 3)});
    EXPECT_EQ(1, r.domains());
    EXPECT_EQ(1, r.server()) << "N/A and more";
    EXPECT_EQ(1, r.hosts());
    EXPECT_TRUE(kesta_disc_is_na(reinterpret_cast<const uint8_t*>("N/A"), 3)) << "N/A filling its field";
    // With a width of 2 the text cannot be N/A, and the third character must not be looked for.
    EXPECT_FALSE(kesta_disc_is_na(reinterpret_cast<const uint8_t*>("N/"), 2));
}

TEST(DiscoveryMerge, TheSummaryTakesAtMostTheTable)
{
    // Entry 0 the printer, the others zero: empty texts, which are names.
    const struct {
        int total, counted, domains;
    } cases[] = {{100000, 254, 2}, {255, 254, 2}, {254, 254, 2}, {1, 1, 1}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Result r = merged({report(4, 2, 0, device(kPrinter))});
        // Set by hand after the merge, since the merge itself cannot produce a count above 254.
        r.set_totaldevs(c.total);
        // Called directly. A count above the table is cut to 254 and a negative one taken as 0,
        // while ipsubnets becomes 1 even when nothing was counted.
        kesta_disc_summary(&r);
        EXPECT_EQ(c.counted, r.server());
        EXPECT_EQ(c.counted, r.hosts());
        EXPECT_EQ(c.domains, r.domains());
        EXPECT_EQ(1, r.ipsubnets());
    }
}

// The link flag is fixed at 1 here, so the cases differ in state, speed and duplex only.
stIPC_ETHPORT_status ethStatus(int state, int speed, int duplex)
{
    stIPC_ETHPORT_status s;
    s.set_state(state);
    s.set_link(1);
    s.set_speed(speed);
    s.set_duplex(duplex);
    return s;
}

TEST(DiscoveryEthernet, OnlyAValidStatusSetsTheLink)
{
    const struct {
        const char* name;
        stIPC_ETHPORT_status status;
        int speed, mode;
    } cases[] = {
        {"1000T full", ethStatus(6, 3, 2), 3, 2},
        {"10T half", ethStatus(6, 1, 1), 1, 1},
        {"100T full", ethStatus(6, 2, 2), 2, 2},
        {"speed 4 from a report", ethStatus(6, 4, 2), 0, 2},
        {"duplex 3", ethStatus(6, 2, 3), 2, 0},
        {"negative", ethStatus(6, -1, -2), 0, 0},
        {"state 4 changes nothing", ethStatus(4, 1, 1), 2, 1},
        {"state 0", ethStatus(0, 1, 1), 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        // A known link from before, 2 and 1, tells the outcomes apart: a valid status overwrites
        // both values, with 0 for one it does not accept, while another state leaves them
        // standing.
        r.set_linkspeed(2);
        r.set_linkmode(1);
        // A status in another state is skipped but is no error, so the return value is 0 in all
        // the cases.
        EXPECT_EQ(0, kesta_disc_merge_ethstat(&r, c.status.wire, stIPC_ETHPORT_status::kSize));
        EXPECT_EQ(c.speed, r.linkspeed());
        EXPECT_EQ(c.mode, r.linkmode());
    }
    Result r;
    const stIPC_ETHPORT_status s = ethStatus(6, 3, 2);
    // One byte less than the 28 of a status is refused, and the result stays zero.
    EXPECT_EQ(-1, kesta_disc_merge_ethstat(&r, s.wire, 27));
    EXPECT_EQ(-1, kesta_disc_merge_ethstat(&r, nullptr, 28));
    EXPECT_EQ(bytes(Result{}), bytes(r));

    // Written as the words of the stored form.
    ASSERT_EQ(0, kesta_disc_merge_ethstat(&r, s.wire, 28));
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
    EXPECT_STREQ("1000t", doc.attr("summary", "linkspeed"));
    EXPECT_STREQ("full", doc.attr("summary", "linkmode"));
}

// Five devices through the four phases, finished, the link known.
Result fiveDevices()
{
    // The expected totals come from here. Attributes other than N/A are three, machine names four,
    // and the different group names LAB, OFFICE and a&b three. The last device holds markup, to
    // test the escaping in the report.
    const SDev devs[5] = {{"10.0.0.1", 1, "gateway", "GW", "LAB", 1},
                          {"10.0.0.7", 7, "HP LaserJet", "PRN1", "OFFICE", 1},
                          {"10.0.0.9", 9, "N/A", "N/A", "N/A", 0},
                          {"10.0.0.12", 12, "N/A", "PC12", "OFFICE", 1},
                          {"10.0.0.20", 0x20, "<script>alert(1)</script>", "<b>x</b>", "a&b", 0}};
    std::vector<stIPC_NWDISC_report> stream = {report(4, 1, 0)};
    // The sweep must come first, as it creates the entries that the other three phases then
    // complete.
    for (int phase : {2, 5, 8, 11})
        for (int i = 0; i < 5; ++i) {
            stIPC_NWDISC_device d = device(devs[i]);
            stream.push_back(report(4, phase, i, d, i + 1));
        }
    // This report ends the stream and triggers the summary. Its phase of 12 gives the final
    // counters 112, 102 and 12 that the document and report tests expect.
    stream.push_back(report(6, 12, 4, {}, 5));
    Result r = merged(stream);
    // Adds the link, which no report carries: speed 3 and duplex 2.
    kesta_disc_merge_ethstat(&r, ethStatus(6, 3, 2).wire, 28);
    return r;
}

TEST(DiscoveryXml, SetupDefaultsAndRoundTrip)
{
    stIPC_NWDISC_setup s;
    ASSERT_EQ(0, mxml_load_daradadiscsetup_v1(CXmlDoc("<nwdiscsetup/>").root(), &s));
    // The reader's defaults must match those of a new profile, so an empty element and
    // kesta_disc_init_setup are compared byte by byte.
    stIPC_NWDISC_setup defaults;
    ASSERT_EQ(0, kesta_disc_init_setup(&defaults));
    EXPECT_EQ(bytes(defaults), bytes(s));
    EXPECT_EQ(1, s.subnet_begin());
    EXPECT_EQ(254, s.subnet_end());
    EXPECT_EQ(1, s.arp());
    // The combined value is 0 only if all four flags are.
    EXPECT_EQ(0, s.snmp() | s.ping() | s.netbios() | s.pingbrdcast());

    // Every value is moved away from its default, so one that is not written or not read back
    // shows up.
    s.set_subnet_begin(10);
    s.set_subnet_end(20);
    s.set_arp(0);
    s.set_snmp(1);
    s.set_ping(1);
    s.set_netbios(1);
    s.set_pingbrdcast(1);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_daradadiscsetup_v1(doc.root(), &s));
    EXPECT_STREQ("10", doc.attr("nwdiscsetup", "subnet_begin"));
    EXPECT_STREQ("0", doc.attr("nwdiscsetup", "arp"));
    EXPECT_STREQ("1", doc.attr("nwdiscsetup", "pingbrdcast"));
    stIPC_NWDISC_setup back;
    ASSERT_EQ(0, mxml_load_daradadiscsetup_v1(doc.root(), &back));
    EXPECT_EQ(bytes(s), bytes(back));
    EXPECT_EQ(-1, mxml_load_daradadiscsetup_v1(CXmlDoc("<other/>").root(), &back));
    EXPECT_EQ(bytes(s), bytes(back)) << "unchanged";
}

TEST(DiscoveryXml, AResultRoundTrips)
{
    const Result r = fiveDevices();
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
    EXPECT_STREQ("pass", doc.attr("nwdiscresult", "status"));
    EXPECT_STREQ("5", doc.attr("devices", "totaldevs"));
    EXPECT_STREQ("10.0.0.7", doc.attr("device_1", "ipaddress"));
    EXPECT_STREQ("02:00:5E:10:00:07", doc.attr("device_1", "macaddress"));
    EXPECT_STREQ("HP LaserJet", doc.attr("device_1", "attribute"));
    EXPECT_STREQ("OFFICE", doc.attr("device_1", "groupname"));
    EXPECT_STREQ("PRN1", doc.attr("device_1", "machinename"));
    EXPECT_STREQ("1", doc.attr("device_1", "ping"));
    // The elements are numbered from 0, so five devices end with device_4.
    EXPECT_EQ(nullptr, doc.find("device_5"));
    EXPECT_STREQ("3", doc.attr("networks", "domains"));
    Result back;
    // A value left over from earlier, which the load has to replace for the byte comparison to
    // hold.
    back.set_rxframes(777);
    ASSERT_EQ(0, mxml_load_nwdiscresult_v1(doc.root(), &back));
    Result want = r;
    // The phase has no place in the document and reads back as 0, so it is cleared in the expected
    // block.
    want.set_phase(0);  // never stored
    EXPECT_EQ(bytes(want), bytes(back));
}

TEST(DiscoveryXml, AnUnknownLinkIsNotWritten)
{
    Result r = fiveDevices();
    // Neither 0 nor 5 has a word, so both attributes are left out of the document, and the report
    // shows empty cells in their place.
    r.set_linkspeed(0);
    r.set_linkmode(5);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
    EXPECT_EQ(nullptr, doc.attr("summary", "linkspeed"));
    EXPECT_EQ(nullptr, doc.attr("summary", "linkmode"));
    const std::string html = captured([&](FILE* f) { html_dumpresult_nwdisc(&r, f, "", 4); });
    EXPECT_NE(std::string::npos, html.find("<td>Speed Advert</td><td></td>"));
    EXPECT_NE(std::string::npos, html.find("<td>Duplex Advert</td><td></td>"));
    // Words the reader does not know leave 0.
    Result back;
    ASSERT_EQ(0, mxml_load_nwdiscresult_v1(CXmlDoc("<nwdiscresult status=\"pass\"><summary txframes=\"1\" "
                                                   "rxframes=\"2\" rxerrors=\"3\" linkspeed=\"10T\" linkmode=\"x\" "
                                                   "devicesfound=\"0\" networksfound=\"0\"/><devices totaldevs=\"0\" "
                                                   "routers=\"0\" server=\"0\" host=\"0\"/><networks ipsubnets=\"0\" "
                                                   "host=\"0\" domains=\"0\" hosts=\"0\"/></nwdiscresult>")
                                               .root(),
                                           &back));
    // An unknown link word does not end the read, unlike the loss of a required item: the load
    // returns 0 and rxerrors from the same element is kept. Upper case counts as unknown here.
    EXPECT_EQ(0, back.linkspeed());
    EXPECT_EQ(0, back.linkmode());
    EXPECT_EQ(3, back.rxerrors());
}

TEST(DiscoveryXml, StatusWordsBothWays)
{
    // Values without a word of their own are written as unknown, negative ones included.
    const struct {
        int value;
        const char* word;
    } written[] = {{5, "fail"}, {6, "pass"}, {4, "inprogress"}, {0, "unknown"}, {3, "unknown"}, {-1, "unknown"}};
    for (const auto& c : written) {
        SCOPED_TRACE(c.value);
        Result r;
        r.set_status(c.value);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
        EXPECT_STREQ(c.word, doc.attr("nwdiscresult", "status"));
    }
    const struct {
        const char* word;
        int value;
    } read[] = {{"pass", 6}, {"inprogress", 4}, {"fail", 5}, {"unknown", 0}, {"PASS", 0}, {"", 0}, {"done", 0}};
    for (const auto& c : read) {
        SCOPED_TRACE(c.word);
        // Starts from a complete document and changes the one word, because the read would fail on
        // any other required item that was absent.
        Result r = fiveDevices();
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
        mxmlElementSetAttr(doc.find("nwdiscresult"), "status", c.word);
        Result back;
        // A word the reader does not know is no failure; the status becomes 0. The comparison is
        // exact, so PASS in capitals is not pass.
        ASSERT_EQ(0, mxml_load_nwdiscresult_v1(doc.root(), &back));
        EXPECT_EQ(c.value, back.status());
    }
}

// How far a read got: the parts of the block it must have kept.
enum EReadStage { kNothing, kStatus, kSummary, kDeviceCounts, kDevices, kAll };

// The stages are in reading order, so a part must match the full result when the read got at least
// that far and must be 0 otherwise. Entry 0 stands for the devices: kDevices says that it was
// completed, not that the others were.
void expectKept(const Result& full, const Result& got, EReadStage stage)
{
    EXPECT_EQ(stage >= kStatus ? full.status() : 0, got.status());
    EXPECT_EQ(stage >= kSummary ? full.networksfound() : 0, got.networksfound());
    EXPECT_EQ(stage >= kSummary ? full.linkspeed() : 0, got.linkspeed());
    EXPECT_EQ(stage >= kDeviceCounts ? full.dev_host() : 0, got.dev_host());
    EXPECT_EQ(stage >= kDevices ? entry(full, 0) : entry(Result{}, 0), entry(got, 0));
    EXPECT_EQ(stage >= kAll ? full.hosts() : 0, got.hosts()) << "the networks come last";
}

TEST(DiscoveryXml, EachRequiredItemMissingEndsTheRead)
{
    const Result full = fiveDevices();
    // The order follows the document. Removing device_1 or an item of device_4 still keeps entry
    // 0, hence kDevices, while removing device_0 leaves just the counts before the table.
    const struct {
        const char* element;
        const char* attr;  // null: the element itself
        EReadStage kept;
    } cases[] = {
        {"nwdiscresult", "status", kNothing},  {"summary", nullptr, kStatus},
        {"summary", "txframes", kStatus},      {"summary", "rxframes", kStatus},
        {"summary", "rxerrors", kStatus},      {"summary", "devicesfound", kStatus},
        {"summary", "networksfound", kStatus}, {"devices", nullptr, kSummary},
        {"devices", "totaldevs", kSummary},    {"devices", "routers", kSummary},
        {"devices", "server", kSummary},       {"devices", "host", kSummary},
        {"device_0", nullptr, kDeviceCounts},  {"device_1", nullptr, kDevices},
        {"device_4", "attribute", kDevices},   {"device_4", "ipaddress", kDevices},
        {"device_4", "macaddress", kDevices},  {"device_4", "groupname", kDevices},
        {"device_4", "machinename", kDevices}, {"device_4", "ping", kDevices},
        {"networks", nullptr, kDevices},       {"networks", "ipsubnets", kDevices},
        {"networks", "host", kDevices},        {"networks", "domains", kDevices},
        {"networks", "hosts", kDevices},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + (c.attr ? std::string(" ") + c.attr : std::string()));
        CXmlDoc doc;
        // Written anew for each case, since the step below damages it.
        ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &full));
        mxml_node_t* e = doc.find(c.element);
        ASSERT_NE(nullptr, e);
        if (c.attr)
            mxmlElementDeleteAttr(e, c.attr);
        else
            mxmlDelete(e);
        // Starts full rather than empty, so the zeros expected for the parts not reached prove
        // that the reader clears the block before it fills it.
        Result got = fiveDevices();
        EXPECT_EQ(-1, mxml_load_nwdiscresult_v1(doc.root(), &got));
        expectKept(full, got, c.kept);
    }
    // Without the nwdiscresult element the block is not cleared either, in contrast to a document
    // that breaks off later.
    Result untouched = full;
    EXPECT_EQ(-1, mxml_load_nwdiscresult_v1(CXmlDoc("<other/>").root(), &untouched));
    EXPECT_EQ(bytes(full), bytes(untouched)) << "no element: unchanged";
    EXPECT_EQ(-1, mxml_load_nwdiscresult_v1(nullptr, &untouched));
}

TEST(DiscoveryXml, CountsOutsideTheTableAndBadMacsEndTheRead)
{
    const Result full = fiveDevices();
    // The table holds 254, so 255 is the first count refused; the last value does not fit into an
    // int. The whole devices element then counts as not read, which is why totaldevs stays 0 and
    // the stage is kSummary.
    for (const char* total : {"300", "255", "-1", "99999999999"}) {
        SCOPED_TRACE(total);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &full));
        mxmlElementSetAttr(doc.find("devices"), "totaldevs", total);
        Result got;
        EXPECT_EQ(-1, mxml_load_nwdiscresult_v1(doc.root(), &got));
        EXPECT_EQ(0, got.totaldevs());
        expectKept(full, got, kSummary);
    }
    // A table of 254 reads whole.
    Result wide = full;
    // The largest count allowed. Entries 5 to 253 are zeroed, and they must be written and read
    // back without an error too.
    wide.set_totaldevs(254);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &wide));
    Result got;
    EXPECT_EQ(0, mxml_load_nwdiscresult_v1(doc.root(), &got));
    EXPECT_EQ(254, got.totaldevs());

    // One pair too few, letters that are not hexadecimal, no text, the wrong separator and a colon
    // too many: the form has to match to its end.
    for (const char* mac : {"02:00:5E:10:00", "02:00:5E:10:00:GG", "", "02-00-5E-10-00-07", "02:00:5E:10:00:07:"}) {
        SCOPED_TRACE(mac);
        CXmlDoc bad;
        ASSERT_EQ(0, mxml_save_nwdiscresult_v1(bad.root(), &full));
        mxmlElementSetAttr(bad.find("device_1"), "macaddress", mac);
        Result r;
        EXPECT_EQ(-1, mxml_load_nwdiscresult_v1(bad.root(), &r));
        // The fault sits in device_1, so entry 0 is complete and kept.
        expectKept(full, r, kDevices);
        EXPECT_EQ(full.networksfound(), r.networksfound());
        EXPECT_EQ(0, r.domains()) << "a failing device leaves the networks at 0";
        EXPECT_EQ(entry(full, 0), entry(r, 0));
    }
}

TEST(DiscoveryXml, DocumentTextsAreCutToTheirFields)
{
    Result r = fiveDevices();
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_nwdiscresult_v1(doc.root(), &r));
    // Cut to one less than the field: 40 letters become 31, and 18 or 30 become 17. The machine
    // name is just one letter too long, which tests the exact limit.
    mxmlElementSetAttr(doc.find("device_0"), "attribute", std::string(40, 'a').c_str());
    mxmlElementSetAttr(doc.find("device_0"), "machinename", std::string(18, 'm').c_str());
    mxmlElementSetAttr(doc.find("device_0"), "groupname", std::string(30, 'g').c_str());
    mxmlElementSetAttr(doc.find("device_0"), "ipaddress", "not an address");
    Result back;
    // Neither a long text nor an address that does not parse ends the read; the address becomes
    // zero. A bad MAC, in contrast, does end it.
    ASSERT_EQ(0, mxml_load_nwdiscresult_v1(doc.root(), &back));
    const stIPC_NWDISC_device d = kesta_disc_device(back, 0);
    EXPECT_EQ(std::string(31, 'a'), d.attribute());
    EXPECT_EQ(std::string(17, 'm'), d.machinename());
    EXPECT_EQ(std::string(17, 'g'), d.groupname());
    EXPECT_EQ("0.0.0.0", iptest::v4(d.ipaddress()));
}

// Opens the rows with a caption and a number or word in the result tables; the setup table and the
// device rows begin with kRow.
const std::string kHalf = "\t<tr> <font size=\"4\"> ";

// Builds the expected setup section: two address rows, then the line of methods below the table.
// The text is compared exactly, so every blank, tab and tag must match what the writer prints.
std::string setupTable(const char* first, const char* last, const char* methods)
{
    return "<table border=\"1\">\n" + kRow + "<td>Begin IP</td><td>" + first + "</td></font></tr>\n" + kRow +
           "<td>End IP</td><td>" + last + "</td></font></tr>\n</table>\t<br><font size=\"4\">" + methods +
           "</font></br>\n";
}

TEST(DiscoveryHtml, TheMethodLine)
{
    // ARP and Ping Broadcast exclude each other: with both set, or neither, no name is shown, and
    // an arp value of 2 shows none either. The other three flags are printed for any value but 0,
    // as 5 and -1 show.
    const struct {
        int arp, brdcast, snmp, ping, netbios;
        const char* text;
    } cases[] = {
        {1, 0, 0, 0, 0, "ARP &nbsp;&nbsp;"},
        {0, 1, 0, 0, 0, "Ping Broadcast &nbsp;&nbsp;"},
        {1, 1, 0, 0, 0, ""},
        {0, 0, 0, 0, 0, ""},
        {2, 0, 0, 0, 0, ""},
        {1, 0, 1, 0, 0, "ARP &nbsp;&nbsp;SNMP &nbsp;&nbsp;"},
        {1, 0, 0, 1, 0, "ARP &nbsp;&nbsp;Ping &nbsp;&nbsp;"},
        {1, 0, 0, 0, 1, "ARP &nbsp;&nbsp;NetBios &nbsp;&nbsp;"},
        {0, 1, 1, 1, 1, "Ping Broadcast &nbsp;&nbsp;SNMP &nbsp;&nbsp;Ping &nbsp;&nbsp;NetBios &nbsp;&nbsp;"},
        {1, 1, 5, 0, -1, "SNMP &nbsp;&nbsp;NetBios &nbsp;&nbsp;"},
    };
    stIPC_IPV4_result status;
    iptest::setV4(status.ipaddr(), "192.168.0.101");
    iptest::setV4(status.ipmask(), "255.255.255.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stIPC_NWDISC_setup s;
        kesta_disc_init_setup(&s);
        s.set_arp(c.arp);
        s.set_pingbrdcast(c.brdcast);
        s.set_snmp(c.snmp);
        s.set_ping(c.ping);
        s.set_netbios(c.netbios);
        EXPECT_EQ(setupTable("192.168.0.1", "192.168.0.254", c.text),
                  captured([&](FILE* f) { EXPECT_EQ(0, html_dumpsetup_nwdisc(&s, &status, f, "", 4)); }));
    }
    stIPC_NWDISC_setup s;
    kesta_disc_init_setup(&s);
    // Without a status the addresses are zero, but the method line is still printed.
    EXPECT_EQ(setupTable("0.0.0.0", "0.0.0.0", "ARP &nbsp;&nbsp;"),
              captured([&](FILE* f) { html_dumpsetup_nwdisc(&s, nullptr, f, "", 4); }));
    EXPECT_EQ(-1, html_dumpsetup_nwdisc(nullptr, nullptr, stdout, "", 4));
    EXPECT_EQ(-1, html_dumpresult_nwdisc(nullptr, stdout, "", 4));
}

TEST(DiscoveryHtml, TheResultTables)
{
    const Result r = fiveDevices();
    // Captions and values are joined here without escaping, so the expected texts below are given
    // in their escaped form.
    const auto number = [](const char* caption, int v) {
        return kHalf + "<td>" + caption + "</td><td>" + std::to_string(v) + "</td></font></tr>\n";
    };
    const auto text = [](const char* caption, const char* v) {
        return kHalf + "<td>" + caption + "</td><td>" + v + "</td></font></tr>\n";
    };
    const auto dev = [](const char* a, const char* ip, const char* mac, const char* g, const char* m, const char* p) {
        return kRow + "<td>" + a + "</td><td>" + ip + "</td><td>" + mac + "</td><td>" + g + "</td><td>" + m +
               "</td><td>" + p + "</td> </font></tr>\n";
    };
    const std::string open = "<table border=\"1\">\n";
    // The whole output as one string, so the order of the sections counts as well. Frames and
    // errors come from the closing phase 12 report, Server, Domains and Named Hosts from the
    // summary of the five devices.
    const std::string want =
        "<br> <font size=\"3\"> Summary </font> </br>\n" + open + number("TX Frames", 112) + number("RX Frames", 102) +
        number("RX Errors", 12) + text("Speed Advert", "1000T") + text("Duplex Advert", "Full") +
        number("Device Found", 5) + number("Network Found", 1) + "</table>" +
        "<br> <font size=\"3\"> Devices </font> </br>\n" + open + number("Total Devices", 5) + number("Routers", 0) +
        number("Server", 3) + number("Host", 5) + "</table>" + open +
        dev("gateway", "10.0.0.1", "02:00:5E:10:00:01", "LAB", "GW", "OK") +
        dev("HP LaserJet", "10.0.0.7", "02:00:5E:10:00:07", "OFFICE", "PRN1", "OK") +
        dev("N/A", "10.0.0.9", "02:00:5E:10:00:09", "N/A", "N/A", "FAIL") +
        dev("N/A", "10.0.0.12", "02:00:5E:10:00:0C", "OFFICE", "PC12", "OK") +
        dev("&lt;script&gt;alert(1)&lt;/script&gt;", "10.0.0.20", "02:00:5E:10:00:20", "a&amp;b",
            "&lt;b&gt;x&lt;/b&gt;", "FAIL") +
        "</table>" + "<br> <font size=\"3\"> Networks </font> </br>\n" + open + number("IP Subnets", 1) +
        number("Host", 5) + number("Domains", 3) + number("Named Hosts", 4) + "</table>";
    // The anchor x appears nowhere in the expected text: this writer takes the argument but prints
    // nothing from it.
    EXPECT_EQ(want, captured([&](FILE* f) { EXPECT_EQ(0, html_dumpresult_nwdisc(&r, f, "x", 4)); }));

    // Every link word has its caption.
    const struct {
        // The report knows more link values than the merge of a status lets through: speed 4 and
        // modes 3 and 4 have captions here. Speed 5 has none and gives an empty cell.
        int speed, mode;
        const char *speedText, *modeText;
    } links[] = {{1, 1, "10T", "Half"}, {2, 2, "100T", "Full"}, {4, 3, "1000X", "10GE LAN"}, {5, 4, "", "10GE WAN"}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.speed);
        Result x = r;
        x.set_linkspeed(l.speed);
        x.set_linkmode(l.mode);
        const std::string html = captured([&](FILE* f) { html_dumpresult_nwdisc(&x, f, "", 4); });
        EXPECT_NE(std::string::npos, html.find(text("Speed Advert", l.speedText))) << html;
        EXPECT_NE(std::string::npos, html.find(text("Duplex Advert", l.modeText)));
    }
    // A count from outside the table shows the table's.
    Result x = r;
    // Set directly, past the merge. The writer has to limit the count itself, or it would walk
    // beyond entry 253.
    x.set_totaldevs(1000);
    const std::string html = captured([&](FILE* f) { html_dumpresult_nwdisc(&x, f, "", 4); });
    EXPECT_NE(std::string::npos, html.find(number("Total Devices", 254)));
}

class DiscoveryRecords : public iptest::CRecordsFixture {
protected:
    std::string resultPath(const std::string& name) const
    {
        return at("home/kesta/kesta-rslt/manport/nwdisc-result/" + name);
    }
    // As the tab saves it: the profile's setup, the merged stream and a
    // connected IPv4 status of 192.168.0.101/24.
    std::unique_ptr<CKestaResult_DarAdaDisc> discovered()
    {
        // May be null, so it is checked before use and handed on for the test to notice.
        auto r = make<CKestaResult_DarAdaDisc>(kManPort, 12501);
        if (!r)
            return r;
        *r->getPtr_Result() = fiveDevices();
        stIPC_NWDISC_setup s;
        // Must come before the changes below, as it sets the whole block. ARP stays on by default,
        // so with SNMP added the report names both methods.
        kesta_disc_init_setup(&s);
        s.set_subnet_begin(1);
        s.set_subnet_end(20);
        s.set_snmp(1);
        r->setResult_meassetup(s.wire);
        // With 1 the status object is there to be filled; with 0, a call after a clean returns
        // null, as the test of the result's own operations shows.
        iptest::setLabV4(r->getNetStatOBJ(1));
        r->forceOBJValid(1);
        return r;
    }
};

TEST_F(DiscoveryRecords, TheResultsOwnOperations)
{
    auto r = discovered();
    ASSERT_NE(nullptr, r);
    const std::vector<uint8_t> setup = bytes(*r->getPtr_Setup());
    // Clears the result alone, so a new run can start under the same setup.
    EXPECT_EQ(0, r->cleanTestResult());
    EXPECT_EQ(bytes(Result{}), bytes(*r->getPtr_Result()));
    EXPECT_EQ(setup, bytes(*r->getPtr_Setup())) << "the setup copy stays";
    EXPECT_EQ(0, r->setResult_meassetup(nullptr));
    EXPECT_EQ(setup, bytes(*r->getPtr_Setup()));
    const stIPC_NWDISC_report rep = report(4, 2, 0, device(kPrinter), 1);
    EXPECT_EQ(-1, r->addDiscoverReport(rep.wire, 115));
    EXPECT_EQ(0, r->addDiscoverReport(rep.wire, 116));
    // The store buffer is the result block, whose first four bytes are the status. A reader of the
    // buffer can thus tell that the run is in progress, the value 4, without knowing the rest of
    // the layout.
    EXPECT_EQ(4, *static_cast<const int32_t*>(r->getStoreBuffPtr())) << "running";
    EXPECT_EQ(-1, r->addEthStatReport(ethStatus(6, 3, 2).wire, 27));
    EXPECT_EQ(0, r->addEthStatReport(ethStatus(6, 3, 2).wire, 28));
    EXPECT_EQ(3, r->getPtr_Result()->linkspeed());
    // Goes further than cleanTestResult: the setup is zeroed and the network status is gone as
    // well.
    EXPECT_EQ(0, r->onCleanOBJMembers());
    EXPECT_EQ(bytes(stIPC_NWDISC_setup{}), bytes(*r->getPtr_Setup()));
    EXPECT_EQ(nullptr, r->getNetStatOBJ(0));
}

TEST_F(DiscoveryRecords, AResultDocumentRoundTrips)
{
    auto r = discovered();
    ASSERT_EQ(0, r->saveStore("lan"));
    const std::vector<std::string> elements = kestatest::childElements(resultPath("lan"));
    ASSERT_GE(elements.size(), 2u);
    // The record's own two elements come last, setup before result; whatever precedes them is left
    // open.
    EXPECT_EQ("nwdiscsetup", elements[elements.size() - 2]);
    EXPECT_EQ("nwdiscresult", elements.back());
    auto back = make<CKestaResult_DarAdaDisc>(kManPort, 12501);
    ASSERT_EQ(0, back->loadStore("lan"));
    Result want = *r->getPtr_Result();
    want.set_phase(0);
    EXPECT_EQ(bytes(want), bytes(*back->getPtr_Result()));
    EXPECT_EQ(bytes(*r->getPtr_Setup()), bytes(*back->getPtr_Setup()));

    // A damaged table still loads what came before it; the ipsubnets guard
    // comes from the document as well.
    std::string text = qotest::readFile(resultPath("lan"));
    const size_t at = text.find("totaldevs=\"5\"");
    ASSERT_NE(std::string::npos, at);
    // The 13 characters are totaldevs, the equals sign and the quoted 5.
    text.replace(at, 13, "totaldevs=\"300\"");
    plant(resultPath("wide"), text);
    // The result's reader stops at the count, yet the document as a whole loads with 0; an ARP
    // document with a broken table fails instead.
    ASSERT_EQ(0, back->loadStore("wide"));
    EXPECT_EQ(0, back->getPtr_Result()->totaldevs());
    EXPECT_EQ(112, back->getPtr_Result()->txframes());
    // The networks come after the devices and are not reached. The 1 from the earlier load into
    // this same object is gone, which would otherwise block a later summary.
    EXPECT_EQ(0, back->getPtr_Result()->ipsubnets());
    EXPECT_EQ(20, back->getPtr_Setup()->subnet_end());
}

TEST_F(DiscoveryRecords, TheResultReport)
{
    auto r = discovered();
    const std::string html = reportInto(*r, "disc.html");
    EXPECT_NE(std::string::npos, html.find("<title>Title Not Specified!</title>")) << "no title of its own";
    // The index with its links comes first, then the bodies they point to: each href names the id
    // of a later heading. The setup body shows the range 1 to 20 within the status's network.
    const std::vector<std::string> inOrder = {
        "<br> <font size=\"4\"> DarAda Discovery Test Result Content Index </font> </br>\n",
        "<br> <font size=\"4\"> <a href=\"#meassetup\">DarAda Discovery Test Setup</a> </font> </br>\n",
        "<br> <font size=\"4\"> <a href=\"#measresult\">DarAda Discovery Test Result</a> </font> </br>\n",
        "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
        "<br> <font size=\"4\"> <a id=\"meassetup\">DarAda Discovery Test Setup</a> </font> </br>\n" +
            setupTable("192.168.0.1", "192.168.0.20", "ARP &nbsp;&nbsp;SNMP &nbsp;&nbsp;"),
        "<br> <font size=\"4\"> <a id=\"measresult\">DarAda Discovery Test Result</a> </font> </br>\n"
        "<br> <font size=\"3\"> Summary </font> </br>\n",
        "<td>HP LaserJet</td><td>10.0.0.7</td><td>02:00:5E:10:00:07</td><td>OFFICE</td><td>PRN1</td><td>OK</td>",
        "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>",
        "<br> <font size=\"3\"> Networks </font> </br>\n",
    };
    // A fatal failure inside the helper would only leave the helper, so it is turned into one that
    // ends this test.
    ASSERT_NO_FATAL_FAILURE(iptest::expectInOrder(html, inOrder));
    // The attribute with the script tag may appear in its escaped form only.
    EXPECT_EQ(std::string::npos, html.find("<script>"));
}

// A result whose status carries a network mode: the management port's.
class CModeResult : public CKestaResult_DarAdaDisc {
public:
    using CKestaResult_DarAdaDisc::CKestaResult_DarAdaDisc;
    CKestaResult_NetStat* allocNetStatOBJ() override { return new CKestaResult_NetStat_EthComm(getStorePortID()); }
};

TEST_F(DiscoveryRecords, SetupAddressesOnlyFromAnIpv4Status)
{
    // The status holds the same IPv4 address in each mode, but the range is built from it in mode
    // 1 alone; the other modes print zeros, just as a record without a status does.
    const struct {
        int mode;
        bool withStatus;
        const char *first, *last;
    } cases[] = {{1, true, "192.168.0.1", "192.168.0.254"},
                 {2, true, "0.0.0.0", "0.0.0.0"},
                 {3, true, "0.0.0.0", "0.0.0.0"},
                 {4, true, "0.0.0.0", "0.0.0.0"},
                 {1, false, "0.0.0.0", "0.0.0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.withStatus ? " with status" : " without"));
        CModeResult r(kManPort);
        r.onCleanOBJMembers();
        stIPC_NWDISC_setup s;
        kesta_disc_init_setup(&s);
        r.setResult_meassetup(s.wire);
        // Without a status getNetStatOBJ(1) is not called at all, since that call would supply
        // one.
        if (c.withStatus) {
            CKestaResult_NetStat* status = r.getNetStatOBJ(1);
            status->setNetMode(c.mode);
            iptest::setLabV4(status);
        }
        const std::string html = captured([&](FILE* f) { r.onDumpImpl_body_meassetup(f, ""); });
        EXPECT_NE(std::string::npos, html.find(setupTable(c.first, c.last, "ARP &nbsp;&nbsp;"))) << html;
    }
}

TEST_F(DiscoveryRecords, TheProfileDocumentAndReport)
{
    auto p = make<CKestaProfile_DarAdaDisc>(kWifiPort, 10110);
    ASSERT_EQ(0, p->initDefault());
    stIPC_NWDISC_setup defaults;
    kesta_disc_init_setup(&defaults);
    EXPECT_EQ(bytes(defaults), bytes(*p->getPtr_Setup()));
    // Changed from its default, so the value found after the load must come from the document.
    p->getPtr_Setup()->set_netbios(1);
    ASSERT_EQ(0, p->saveStore("lan"));
    const std::string path = at("home/kesta/kesta-prof/wifiport/nwdisc-setup/lan");
    // The type in the root element differs from the folder name, nwdisc-setup, so the two cannot
    // be derived from each other.
    iptest::expectRootType(path, "daradadiscsetup");
    auto back = make<CKestaProfile_DarAdaDisc>(kWifiPort, 10110);
    ASSERT_EQ(0, back->loadStore("lan"));
    EXPECT_EQ(1, back->getPtr_Setup()->netbios());

    const std::string text = qotest::readFile(path);
    // Each replacement spoils one thing that the load checks. The type and the version must match,
    // and the setup element must be there: for a profile, a failing setup fails the document.
    const struct {
        const char* name;
        std::string from, to;
    } refused[] = {
        {"another type", "type=\"daradadiscsetup\"", "type=\"pingsetup\""},
        {"another version", "version=\"1.0\"", "version=\"2.0\""},
        {"an empty type", "type=\"daradadiscsetup\"", "type=\"\""},
        {"no setup element", "<nwdiscsetup", "<other"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // A fresh copy of the good text, so the faults do not add up from case to case.
        std::string doc = text;
        // In the root element, not the XML declaration.
        const size_t at = doc.find(c.from, doc.find("<data"));
        ASSERT_NE(std::string::npos, at);
        doc.replace(at, c.from.size(), c.to);
        // Needs this-> because the local position named at hides the fixture's method.
        plant(this->at("home/kesta/kesta-prof/wifiport/nwdisc-setup/bad"), doc);
        EXPECT_EQ(-1, back->loadStore("bad"));
    }

    const std::string html = reportInto(*p, "setup.html");
    EXPECT_NE(std::string::npos, html.find("<title>Title Not Specified!</title>"));
    // A profile has no network status, so the range prints as zeros. The closing body tag follows
    // at once, which shows that nothing is printed after the setup.
    const std::string body = "<br> <font size=\"5\"> <a id=\"meassetup\">DarAda Discovery Measurement Setup</a> "
                             "</font> </br>\n" +
                             setupTable("0.0.0.0", "0.0.0.0", "ARP &nbsp;&nbsp;NetBios &nbsp;&nbsp;") + "</body>\n";
    EXPECT_NE(std::string::npos, html.find(body)) << html;
    char title[64] = "x";
    EXPECT_EQ(0, p->getDocIndexTitle(title));
    EXPECT_STREQ("DarAda Discovery Test Setup Content Index", title);
}

}  // namespace

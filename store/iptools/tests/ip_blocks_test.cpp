// The setup and status blocks as the network daemon's connect commands and
// reports carry them: every field at the offset and width of the payload,
// read and written little-endian in place, texts kept inside their fields.
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpSetupXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One row of an expected layout: offset and width count bytes from the start of the block. Rows
// stand in payload order, because the tests compare them index by index with the block's own field
// table.
struct SField {
    const char* name;
    uint32_t offset;
    uint32_t width;
};
using Layout = std::vector<SField>;

// The payload layouts of the commands 10104, 10106, 10107, 10108, 10110 and
// of one 802.1Q tag.
const Layout kVlan = {{"protocol", 0, 4}, {"priority", 4, 4}, {"vlanid", 8, 4}};
// The 48 bytes of vlan_tags hold four tags of the 12 bytes laid out in kVlan, so lcp_mtu's
// neighbour reserved1 starts at 16 + 48 = 64. The last field ends at 344 + 4 = 348, the size given
// in blocks().
const Layout kPppoe = {{"reserved0", 0, 4},     {"flag_manual_mtu", 4, 4}, {"manualdns", 8, 4},   {"vlan_num", 12, 4},
                       {"vlan_tags", 16, 48},   {"reserved1", 64, 4},      {"lcp_mtu", 68, 4},    {"authtype", 72, 4},
                       {"username", 76, 128},   {"password", 204, 128},    {"reserved2", 332, 4}, {"dns_num", 336, 4},
                       {"dns_server1", 340, 4}, {"dns_server2", 344, 4}};
// bth_addr is 6 bytes wide, so feature_bytes starts at 344 + 6 = 350, which is no multiple of
// four. Its 498 bytes then fill the block up to 848.
const Layout kDialUp = {{"provider_custom", 0, 4},  {"provider", 4, 64},        {"apn", 68, 64},
                        {"username", 132, 64},      {"password", 196, 64},      {"dialstr", 260, 64},
                        {"dnstype", 324, 4},        {"dns_server1", 328, 4},    {"dns_server2", 332, 4},
                        {"dial_link", 336, 4},      {"rfcomm_channel", 340, 4}, {"bth_addr", 344, 6},
                        {"feature_bytes", 350, 498}};
// The client id and the client FQDN each take a flag, a man word, a length word and 64 bytes of
// value; the host name and the vendor class id have only the flag and the value.
const Layout kIpv4 = {{"type", 0, 4},
                      {"ip_fixtype", 4, 4},
                      {"with_gwdns", 8, 4},
                      {"vlan_num", 12, 4},
                      {"vlan_tags", 16, 48},
                      {"dhcp_num", 64, 4},
                      {"dhcp_server1", 68, 4},
                      {"dhcp_servport", 72, 4},
                      {"with_dhcp_unicast", 76, 4},
                      {"with_dhcp_renew", 80, 4},
                      {"with_dhcpopt_hostname", 84, 4},
                      {"dhcpopt_hostname", 88, 64},
                      {"with_dhcpopt_clientid", 152, 4},
                      {"dhcpopt_clientid_man", 156, 4},
                      {"dhcpopt_clientid_len", 160, 4},
                      {"dhcpopt_clientid", 164, 64},
                      {"with_dhcpopt_clientfqdn", 228, 4},
                      {"dhcpopt_clientfqdn_man", 232, 4},
                      {"dhcpopt_clientfqdn_len", 236, 4},
                      {"dhcpopt_clientfqdn", 240, 64},
                      {"with_dhcpopt_vendorclassid", 304, 4},
                      {"dhcpopt_vendorclassid", 308, 64},
                      {"ip_addr", 372, 4},
                      {"ip_mask", 376, 4},
                      {"gw_switch", 380, 4},
                      {"gw_addr", 384, 4},
                      {"dns_num", 388, 4},
                      {"dns_server1", 392, 4},
                      {"dns_server2", 396, 4},
                      {"probe_ip", 400, 4},
                      {"probe_gw", 404, 4},
                      {"probe_dns", 408, 4}};
// Offsets match kIpv4 up to dhcp_server1 at 68. That address takes 16 bytes here instead of 4, so
// dhcp_servport moves from 72 to 84. A prefix length stands in for the mask, and there are no DHCP
// option fields.
const Layout kIpv6 = {{"type", 0, 4},           {"ip_fixtype", 4, 4},     {"with_gwdns", 8, 4},
                      {"vlan_num", 12, 4},      {"vlan_tags", 16, 48},    {"dhcp_num", 64, 4},
                      {"dhcp_server1", 68, 16}, {"dhcp_servport", 84, 4}, {"ip_addr", 88, 16},
                      {"ip_preflen", 104, 4},   {"gw_switch", 108, 4},    {"gw_addr", 112, 16},
                      {"dns_num", 128, 4},      {"dns_server1", 132, 16}, {"dns_server2", 148, 16},
                      {"probe_ip", 164, 4},     {"probe_gw", 168, 4},     {"probe_dns", 172, 4}};
// Each 6-byte MAC is followed by 2 bytes of padding, which brings the next field back to a
// multiple of four: 40 + 6 + 2 = 48 and 48 + 6 + 2 = 56. The padding is listed as fields so that
// every byte has an owner.
const Layout kPort = {{"mode", 0, 4},        {"setuptype", 4, 4}, {"with_phy", 8, 4},      {"neg", 12, 4},
                      {"speed", 16, 4},      {"duplex", 20, 4},   {"with_flwctrl", 24, 4}, {"flwctrl", 28, 4},
                      {"with_mac", 32, 4},   {"mactype", 36, 4},  {"default_mac", 40, 6},  {"padding0", 46, 2},
                      {"manual_mac", 48, 6}, {"padding1", 54, 2}};

// The report layouts of 20103, 20104, 20105, 20106 and 20108.
const Layout kPortStat = {{"state", 0, 4}, {"link", 4, 4}, {"speed", 8, 4}, {"duplex", 12, 4}, {"reserved", 16, 12}};
const Layout kPppoeStat = {{"reserved0", 0, 4},  {"switchon", 4, 4},    {"allstep", 8, 4},
                           {"devname", 12, 84},  {"hangup", 96, 4},     {"discover_step", 100, 4},
                           {"lcp_step", 104, 4}, {"chap_step", 108, 4}, {"pap_step", 112, 4},
                           {"ncp_step", 116, 4}, {"net_step", 120, 4},  {"reserved1", 124, 16},
                           {"ipaddr", 140, 4},   {"rmaddr", 144, 4},    {"reserved2", 148, 16},
                           {"withdns", 164, 4},  {"dns1", 168, 4},      {"dns2", 172, 4}};
// Unlike the PPPoE report, devname is 32 bytes rather than 84, so hangup sits at 12 + 32 = 44
// instead of 96, and there is no discover_step. Offsets can't be carried over from one report to
// the other.
const Layout kDialUpStat = {{"reserved0", 0, 4}, {"switchon", 4, 4},   {"allstep", 8, 4},    {"devname", 12, 32},
                            {"hangup", 44, 4},   {"lcp_step", 48, 4},  {"chap_step", 52, 4}, {"pap_step", 56, 4},
                            {"ncp_step", 60, 4}, {"reserved1", 64, 4}, {"ipaddr", 68, 4},    {"rmaddr", 72, 4},
                            {"withdns", 76, 4},  {"dns1", 80, 4},      {"dns2", 84, 4}};
// The 8 reserved bytes put allstep at word 2 and iptype at word 3 of the report.
const Layout kIpv4Stat = {
    {"reserved0", 0, 8},         {"allstep", 8, 4},    {"iptype", 12, 4},          {"devname", 16, 84},
    {"dhcpstep", 100, 4},        {"servaddr", 104, 4}, {"servport", 108, 4},       {"leasetime", 112, 4},
    {"ipstep", 116, 4},          {"ipaddr", 120, 4},   {"ipmask", 124, 4},         {"gwstep", 128, 4},
    {"withgw", 132, 4},          {"gwaddr", 136, 4},   {"gwprobe_done", 140, 4},   {"gwprobe_reach", 144, 4},
    {"dnsstep", 148, 4},         {"withdns", 152, 4},  {"dns1addr", 156, 4},       {"dns1probe_done", 160, 4},
    {"dns1probe_reach", 164, 4}, {"dns2addr", 168, 4}, {"dns2probe_done", 172, 4}, {"dns2probe_reach", 176, 4}};
// The same fields as in kIpv4Stat up to servaddr at 104; from there each address adds 12 bytes to
// the offsets behind it, so servport moves from 108 to 120. ip_preflen keeps the 4-byte width of
// the mask it replaces.
const Layout kIpv6Stat = {
    {"reserved0", 0, 8},         {"allstep", 8, 4},     {"iptype", 12, 4},          {"devname", 16, 84},
    {"dhcpstep", 100, 4},        {"servaddr", 104, 16}, {"servport", 120, 4},       {"leasetime", 124, 4},
    {"ipstep", 128, 4},          {"ipaddr", 132, 16},   {"ip_preflen", 148, 4},     {"gwstep", 152, 4},
    {"withgw", 156, 4},          {"gwaddr", 160, 16},   {"gwprobe_done", 176, 4},   {"gwprobe_reach", 180, 4},
    {"dnsstep", 184, 4},         {"withdns", 188, 4},   {"dns1addr", 192, 16},      {"dns1probe_done", 208, 4},
    {"dns1probe_reach", 212, 4}, {"dns2addr", 216, 16}, {"dns2probe_done", 232, 4}, {"dns2probe_reach", 236, 4}};

// The ping test's command 10114 and report 20112.
const Layout kPing = {{"switchon", 0, 4}, {"ipv6", 4, 4},        {"reserved0", 8, 4},
                      {"host", 12, 64},   {"continuous", 76, 4}, {"number", 80, 4},
                      {"speed", 84, 4},   {"length", 88, 4},     {"timeout", 92, 4}};
// Both address families have their own field, 4 bytes at 24 and 16 bytes at 28, so the counters
// start at 44 whichever one is in use.
const Layout kPingStat = {{"reserved0", 0, 4}, {"state", 4, 4},     {"reserved1", 8, 8},    {"unresolved", 16, 4},
                          {"ipv6", 20, 4},     {"dst_addr", 24, 4}, {"dst_addr6", 28, 16},  {"pkt_sent", 44, 4},
                          {"pkt_recv", 48, 4}, {"pkt_dup", 52, 4},  {"pkt_unreach", 56, 4}, {"pkt_miss", 60, 4},
                          {"rtp_cur", 64, 4},  {"rtp_avg", 68, 4},  {"rtp_min", 72, 4},     {"rtp_max", 76, 4}};

// Erases the block's type, so that structs of different types can share one table and one loop.
// size is the expected byte count, declared is what sizeof gives; fields and count come from the
// block itself, and layout holds the expectation to check them against.
struct SBlock {
    const char* name;
    uint32_t size;
    uint32_t declared;
    const record_field* fields;
    size_t count;
    const Layout* layout;
};

// Block can't be deduced from the arguments and must be named in the call. The row keeps the
// address of layout, so pass an object that outlives the table, as the constants above do; a
// temporary would leave the pointer dangling.
template <class Block>
SBlock block(const char* name, uint32_t size, const Layout& layout)
{
    return {name, size, static_cast<uint32_t>(sizeof(Block)), Block::fields(), Block::fieldCount(), &layout};
}

// The table is built on the first call and shared by the tests that loop over it. A new block
// needs a layout and a row here, and is then covered by both the placement test and the gap test.
const std::vector<SBlock>& blocks()
{
    static const std::vector<SBlock> all = {
        block<st8021Q_VlanInfo>("st8021Q_VlanInfo", 12, kVlan),
        block<stIPC_PPPoE_setup>("stIPC_PPPoE_setup", 348, kPppoe),
        block<stIPC_DialUp_setup>("stIPC_DialUp_setup", 848, kDialUp),
        block<stIPC_IPV4_setup>("stIPC_IPV4_setup", 412, kIpv4),
        block<stIPC_IPV6_setup>("stIPC_IPV6_setup", 176, kIpv6),
        block<stIPC_ETHPORT_setup>("stIPC_ETHPORT_setup", 56, kPort),
        block<stIPC_ETHPORT_status>("stIPC_ETHPORT_status", 28, kPortStat),
        block<stIPC_PPPoE_result>("stIPC_PPPoE_result", 176, kPppoeStat),
        block<stIPC_DialUp_result>("stIPC_DialUp_result", 88, kDialUpStat),
        block<stIPC_IPV4_result>("stIPC_IPV4_result", 180, kIpv4Stat),
        block<stIPC_IPV6_result>("stIPC_IPV6_result", 240, kIpv6Stat),
        block<stIPC_PING_setup>("stIPC_PING_setup", 96, kPing),
        block<stIPC_PING_result>("stIPC_PING_result", 80, kPingStat),
    };
    return all;
}

TEST(IpBlocks, EachBlockIsItsPayloadsSizeWithEveryFieldInItsPlace)
{
    for (const SBlock& b : blocks()) {
        SCOPED_TRACE(b.name);
        // A wrong size doesn't end the test, so the fields are still compared and show where the
        // difference begins.
        EXPECT_EQ(b.size, b.declared);
        // This must be an ASSERT: the loop below indexes the layout up to b.count and would read
        // past its end if the block had more fields than expected.
        ASSERT_EQ(b.layout->size(), b.count);
        for (size_t i = 0; i < b.count; ++i) {
            SCOPED_TRACE(b.fields[i].name);
            // The name is checked along with the place, so two fields of equal width that trade
            // places, such as dns1 and dns2, are noticed.
            EXPECT_STREQ((*b.layout)[i].name, b.fields[i].name);
            EXPECT_EQ((*b.layout)[i].offset, b.fields[i].offset);
            EXPECT_EQ((*b.layout)[i].width, b.fields[i].width);
        }
    }
}

TEST(IpBlocks, FieldsNeitherOverlapNorLeaveGaps)
{
    for (const SBlock& b : blocks()) {
        SCOPED_TRACE(b.name);
        // One entry per byte of the block, holding the index of the field that claims it, or -1
        // while nobody does.
        std::vector<int> owner(b.size, -1);
        for (size_t i = 0; i < b.count; ++i) {
            const record_field& f = b.fields[i];
            // Stops the test before the loop below would write past the end of owner. A field may
            // end exactly at the block's size, as probe_dns does with 408 + 4 = 412.
            ASSERT_LE(f.offset + f.width, b.size) << f.name;
            for (uint32_t k = f.offset; k < f.offset + f.width; ++k) {
                EXPECT_EQ(-1, owner[k]) << f.name << " overlaps at " << k;
                owner[k] = static_cast<int>(i);
            }
        }
        // Reserved and padding bytes count too: a block with unnamed filler between its fields
        // fails here even when its size is right.
        for (uint32_t k = 0; k < b.size; ++k)
            EXPECT_NE(-1, owner[k]) << "byte " << k << " belongs to no field";
    }
}

// Copies the bytes out, so that a failed comparison prints both sides. Nothing checks the range:
// the caller must keep at + n inside the memory that wire points to.
std::vector<uint8_t> bytesAt(const uint8_t* wire, uint32_t at, uint32_t n)
{
    return std::vector<uint8_t>(wire + at, wire + at + n);
}

TEST(IpBlocks, NumbersAreLittleEndianAtTheirOffsets)
{
    stIPC_IPV4_setup v4;
    // The port lies in the first two bytes with its high byte first, although the word around it
    // is little-endian. Port 67 is 0x0043, so the bytes are 00 43 00 00 and the word's value is
    // 0x4300. ip_word_port turns that back into 67.
    v4.set_dhcp_servport(ip_port_word(67));
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x43, 0x00, 0x00}), bytesAt(v4.wire, 72, 4));
    EXPECT_EQ(67u, ip_word_port(v4.dhcp_servport()));
    v4.set_type(2);
    // A negative value shows that the accessors keep the sign: -2 is 0xFFFFFFFE, stored low byte
    // first as FE FF FF FF.
    v4.set_probe_dns(-2);
    EXPECT_EQ((std::vector<uint8_t>{2, 0, 0, 0}), bytesAt(v4.wire, 0, 4));
    EXPECT_EQ((std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}), bytesAt(v4.wire, 408, 4));
    EXPECT_EQ(-2, v4.probe_dns());
    // ip_addr() hands out a pointer into the block, not a copy, so writing its first byte changes
    // wire[372].
    v4.ip_addr()[0] = 192;
    EXPECT_EQ(192, v4.wire[372]);

    stIPC_IPV6_setup v6;
    // 547 is 0x0223, so here both port bytes are non-zero and their order is visible.
    v6.set_dhcp_servport(ip_port_word(547));
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x23, 0x00, 0x00}), bytesAt(v6.wire, 84, 4));
    v6.set_ip_preflen(0x01020304);
    EXPECT_EQ((std::vector<uint8_t>{4, 3, 2, 1}), bytesAt(v6.wire, 104, 4));

    stIPC_ETHPORT_setup port;
    port.set_mode(3);
    // A MAC address is a run of bytes, not a number, so it keeps its order on the wire.
    const uint8_t mac[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    port.set_manual_mac(mac);
    EXPECT_EQ(3, port.wire[0]);
    EXPECT_EQ(std::vector<uint8_t>(mac, mac + 6), bytesAt(port.wire, 48, 6));
    // Nothing here sets padding1, so it must still be zero after the six bytes in front of it were
    // copied.
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), bytesAt(port.wire, 54, 2));
}

// A block read from a payload is that payload, and gives it back unchanged.
TEST(IpBlocks, APayloadCopiedInIsReadAndGivenBackAsItIs)
{
    stIPC_DialUp_setup dial;
    std::vector<uint8_t> payload(848);
    // The factor 37 is odd, so any 256 consecutive bytes are all different and a field read from a
    // nearby wrong offset shows. Byte 7, for example, is 7 * 37 + 11 = 270, kept as 14.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i * 37 + 11);
    // The count of 9 takes in the terminating zero. Without it the text would run on into the
    // pattern behind it.
    std::memcpy(payload.data() + 68, "internet", 9);
    std::memcpy(payload.data() + 196, "pass", 5);
    std::memcpy(dial.data(), payload.data(), payload.size());
    EXPECT_EQ("internet", dial.apn());
    EXPECT_EQ("pass", dial.password());
    // The pattern bytes behind the two zeros must survive as well: reading a text doesn't tidy up
    // its field.
    EXPECT_EQ(payload, bytesAt(dial.data(), 0, 848));
}

TEST(IpBlocks, TextsStayInsideTheirFields)
{
    stIPC_PPPoE_setup p;
    // A field without its zero is read up to its end, never beyond.
    std::memset(p.wire + 76, 'u', 128);
    // The password starts at 76 + 128 = 204, right behind the user name, so a read that goes too
    // far picks up 'p', and a write that goes too far replaces it.
    std::memset(p.wire + 204, 'p', 128);
    EXPECT_EQ(std::string(128, 'u'), p.username());

    // The field holds at most 127 bytes of text and a zero. With 126 letters in front, the
    // two-byte character would take bytes 126 and 127, and 127 belongs to the zero, so both bytes
    // go; with 125 letters it takes 125 and 126 and stays, and only the "b" is lost.
    const struct {
        const char* what;
        std::string text;
        std::string kept;
    } cases[] = {
        {"short", "kesta@example.com", "kesta@example.com"},
        {"127 bytes fit", std::string(127, 'a'), std::string(127, 'a')},
        {"128 bytes are cut at 127", std::string(128, 'a'), std::string(127, 'a')},
        {"a two-byte character across the cut goes whole", std::string(126, 'a') + "\xC3\xA9" + "b",
         std::string(126, 'a')},
        {"a two-byte character before the cut stays", std::string(125, 'a') + "\xC3\xA9" + "b",
         std::string(125, 'a') + "\xC3\xA9"},
        {"a four-byte character across the cut goes whole", std::string(125, 'a') + "\xF0\x9F\x98\x80",
         std::string(125, 'a')},
    };
    // The cases share one block, so each text is written over what the one before it left, and the
    // first over the 128 'u'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.set_username(c.text.c_str());
        EXPECT_EQ(c.kept, p.username());
        EXPECT_EQ(0, p.wire[76 + c.kept.size()]) << "its zero";
        // In the first case 17 bytes are kept and the zero is at 76 + 17 = 93, while byte 203
        // still held a 'u' before the call. It is zero only if the setter clears the whole tail.
        EXPECT_EQ(0, p.wire[76 + 127]) << "the rest of the field cleared";
        EXPECT_EQ('p', p.wire[204]) << "the next field untouched";
    }
    // The field holds 125 letters from the last case, so a call that ignored null would leave them
    // there and fail.
    p.set_username(nullptr);
    EXPECT_EQ("", p.username());
}

// What the clients read of a status comes from the report's own bytes.
TEST(IpBlocks, TheStatusFieldsTheClientsReadComeFromTheReportsBytes)
{
    std::vector<uint8_t> report(180, 0);
    // Shifts the value out byte by byte, so the report is little-endian whatever the byte order of
    // the machine running the test.
    const auto put = [&report](uint32_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            report[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(8, 6);    // word 2: the overall state
    put(12, 2);   // word 3: the address type
    put(132, 1);  // withgw
    put(152, 2);  // withdns
    // Addresses are copied as bytes in reading order and don't go through put, which would turn
    // them round.
    const uint8_t address[4] = {192, 168, 0, 101};
    const uint8_t mask[4] = {255, 255, 255, 0};
    std::memcpy(report.data() + 120, address, 4);
    std::memcpy(report.data() + 124, mask, 4);
    stIPC_IPV4_result v4;
    std::memcpy(v4.data(), report.data(), report.size());
    EXPECT_EQ(KESTA_STEP_PASS, v4.allstep());
    EXPECT_EQ(2, v4.iptype());
    EXPECT_EQ(std::vector<uint8_t>(address, address + 4), bytesAt(v4.ipaddr(), 0, 4));
    EXPECT_EQ(std::vector<uint8_t>(mask, mask + 4), bytesAt(v4.ipmask(), 0, 4));
    EXPECT_EQ(1, v4.withgw());
    EXPECT_EQ(2, v4.withdns());

    stIPC_IPV6_result v6;
    // The lines below write only the low byte of each word, so the other three must be zero for a
    // 4 to read as 4. This clears bytes 8 to 15, which are allstep and iptype.
    std::memset(v6.data() + 8, 0, 8);
    v6.wire[8] = 4;
    v6.wire[12] = 3;
    v6.wire[148] = 64;
    v6.wire[188] = 1;
    EXPECT_EQ(KESTA_STEP_INPROGRESS, v6.allstep());
    EXPECT_EQ(3, v6.iptype());
    EXPECT_EQ(64, v6.ip_preflen());
    EXPECT_EQ(1, v6.withdns());

    stIPC_ETHPORT_status port;
    port.wire[0] = 6;
    port.wire[4] = 1;
    port.wire[8] = 3;
    port.wire[12] = 2;
    // Four different values in neighbouring words, compared together, so that two swapped
    // accessors show at once.
    EXPECT_EQ((std::vector<int>{6, 1, 3, 2}),
              (std::vector<int>{port.state(), port.link(), port.speed(), port.duplex()}));
}

// A device name without its zero ends at its field's end, never in the next.
TEST(IpBlocks, ADeviceNameIsReadOnlyInsideItsField)
{
    stIPC_PPPoE_result pppoe;
    std::memset(pppoe.data() + 12, 'p', 84);
    // hangup lies right behind devname, at 12 + 84 = 96. Its four bytes become 'A', none of them
    // zero, so a name read too far would gain letters instead of ending there by luck.
    pppoe.set_hangup(0x41414141);
    EXPECT_EQ(std::string(84, 'p'), pppoe.devname());
    stIPC_IPV4_result v4;
    std::memset(v4.data() + 16, 'e', 84);
    v4.set_dhcpstep(0x45454545);
    EXPECT_EQ(std::string(84, 'e'), v4.devname());
    stIPC_DialUp_result dial;
    std::memset(dial.data() + 12, 'd', 32);
    // The low byte comes first, so the byte at 44, just behind the 32-byte name, is 1 and can't
    // end the text either.
    dial.set_hangup(1);
    EXPECT_EQ(std::string(32, 'd'), dial.devname());
    // Five bytes bring the zero along. The remaining 'd' letters stay in the field but lie behind
    // it and are not read.
    std::memcpy(dial.data() + 12, "ppp0", 5);
    EXPECT_EQ("ppp0", dial.devname());
}

}  // namespace

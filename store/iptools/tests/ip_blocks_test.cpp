// The setup blocks as the network daemon's connect commands carry them:
// every field at the offset and width of the command's payload, read and
// written little-endian in place, texts kept inside their fields.
#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpSetupXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct SField {
    const char* name;
    uint32_t offset;
    uint32_t width;
};
using Layout = std::vector<SField>;

// The payload layouts of the commands 10104, 10106, 10107, 10108, 10110 and
// of one 802.1Q tag.
const Layout kVlan = {{"protocol", 0, 4}, {"priority", 4, 4}, {"vlanid", 8, 4}};
const Layout kPppoe = {{"reserved0", 0, 4},     {"flag_manual_mtu", 4, 4}, {"manualdns", 8, 4},   {"vlan_num", 12, 4},
                       {"vlan_tags", 16, 48},   {"reserved1", 64, 4},      {"lcp_mtu", 68, 4},    {"authtype", 72, 4},
                       {"username", 76, 128},   {"password", 204, 128},    {"reserved2", 332, 4}, {"dns_num", 336, 4},
                       {"dns_server1", 340, 4}, {"dns_server2", 344, 4}};
const Layout kDialUp = {{"provider_custom", 0, 4},  {"provider", 4, 64},        {"apn", 68, 64},
                        {"username", 132, 64},      {"password", 196, 64},      {"dialstr", 260, 64},
                        {"dnstype", 324, 4},        {"dns_server1", 328, 4},    {"dns_server2", 332, 4},
                        {"dial_link", 336, 4},      {"rfcomm_channel", 340, 4}, {"bth_addr", 344, 6},
                        {"feature_bytes", 350, 498}};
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
const Layout kIpv6 = {{"type", 0, 4},           {"ip_fixtype", 4, 4},     {"with_gwdns", 8, 4},
                      {"vlan_num", 12, 4},      {"vlan_tags", 16, 48},    {"dhcp_num", 64, 4},
                      {"dhcp_server1", 68, 16}, {"dhcp_servport", 84, 4}, {"ip_addr", 88, 16},
                      {"ip_preflen", 104, 4},   {"gw_switch", 108, 4},    {"gw_addr", 112, 16},
                      {"dns_num", 128, 4},      {"dns_server1", 132, 16}, {"dns_server2", 148, 16},
                      {"probe_ip", 164, 4},     {"probe_gw", 168, 4},     {"probe_dns", 172, 4}};
const Layout kPort = {{"mode", 0, 4},        {"setuptype", 4, 4}, {"with_phy", 8, 4},      {"neg", 12, 4},
                      {"speed", 16, 4},      {"duplex", 20, 4},   {"with_flwctrl", 24, 4}, {"flwctrl", 28, 4},
                      {"with_mac", 32, 4},   {"mactype", 36, 4},  {"default_mac", 40, 6},  {"padding0", 46, 2},
                      {"manual_mac", 48, 6}, {"padding1", 54, 2}};

struct SBlock {
    const char* name;
    uint32_t size;
    uint32_t declared;
    const qo_ip_field* fields;
    size_t count;
    const Layout* layout;
};

template <class Block>
SBlock block(const char* name, uint32_t size, const Layout& layout)
{
    return {name, size, static_cast<uint32_t>(sizeof(Block)), Block::fields(), Block::fieldCount(), &layout};
}

const std::vector<SBlock>& blocks()
{
    static const std::vector<SBlock> all = {
        block<st8021Q_VlanInfo>("st8021Q_VlanInfo", 12, kVlan),
        block<stIPC_PPPoE_setup>("stIPC_PPPoE_setup", 348, kPppoe),
        block<stIPC_DialUp_setup>("stIPC_DialUp_setup", 848, kDialUp),
        block<stIPC_IPV4_setup>("stIPC_IPV4_setup", 412, kIpv4),
        block<stIPC_IPV6_setup>("stIPC_IPV6_setup", 176, kIpv6),
        block<stIPC_ETHPORT_setup>("stIPC_ETHPORT_setup", 56, kPort),
    };
    return all;
}

TEST(IpBlocks, EachBlockIsItsPayloadsSizeWithEveryFieldInItsPlace)
{
    for (const SBlock& b : blocks()) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.size, b.declared);
        ASSERT_EQ(b.layout->size(), b.count);
        for (size_t i = 0; i < b.count; ++i) {
            SCOPED_TRACE(b.fields[i].name);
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
        std::vector<int> owner(b.size, -1);
        for (size_t i = 0; i < b.count; ++i) {
            const qo_ip_field& f = b.fields[i];
            ASSERT_LE(f.offset + f.width, b.size) << f.name;
            for (uint32_t k = f.offset; k < f.offset + f.width; ++k) {
                EXPECT_EQ(-1, owner[k]) << f.name << " overlaps at " << k;
                owner[k] = static_cast<int>(i);
            }
        }
        for (uint32_t k = 0; k < b.size; ++k)
            EXPECT_NE(-1, owner[k]) << "byte " << k << " belongs to no field";
    }
}

std::vector<uint8_t> bytesAt(const uint8_t* wire, uint32_t at, uint32_t n)
{
    return std::vector<uint8_t>(wire + at, wire + at + n);
}

TEST(IpBlocks, NumbersAreLittleEndianAtTheirOffsets)
{
    stIPC_IPV4_setup v4;
    v4.set_dhcp_servport(qo_ip_port_word(67));
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x43, 0x00, 0x00}), bytesAt(v4.wire, 72, 4));
    EXPECT_EQ(67u, qo_ip_word_port(v4.dhcp_servport()));
    v4.set_type(2);
    v4.set_probe_dns(-2);
    EXPECT_EQ((std::vector<uint8_t>{2, 0, 0, 0}), bytesAt(v4.wire, 0, 4));
    EXPECT_EQ((std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}), bytesAt(v4.wire, 408, 4));
    EXPECT_EQ(-2, v4.probe_dns());
    v4.ip_addr()[0] = 192;
    EXPECT_EQ(192, v4.wire[372]);

    stIPC_IPV6_setup v6;
    v6.set_dhcp_servport(qo_ip_port_word(547));
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x23, 0x00, 0x00}), bytesAt(v6.wire, 84, 4));
    v6.set_ip_preflen(0x01020304);
    EXPECT_EQ((std::vector<uint8_t>{4, 3, 2, 1}), bytesAt(v6.wire, 104, 4));

    stIPC_ETHPORT_setup port;
    port.set_mode(3);
    const uint8_t mac[6] = {0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    port.set_manual_mac(mac);
    EXPECT_EQ(3, port.wire[0]);
    EXPECT_EQ(std::vector<uint8_t>(mac, mac + 6), bytesAt(port.wire, 48, 6));
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), bytesAt(port.wire, 54, 2));
}

// A block read from a payload is that payload, and gives it back unchanged.
TEST(IpBlocks, APayloadCopiedInIsReadAndGivenBackAsItIs)
{
    stIPC_DialUp_setup dial;
    std::vector<uint8_t> payload(848);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i * 37 + 11);
    std::memcpy(payload.data() + 68, "internet", 9);
    std::memcpy(payload.data() + 196, "pass", 5);
    std::memcpy(dial.data(), payload.data(), payload.size());
    EXPECT_EQ("internet", dial.apn());
    EXPECT_EQ("pass", dial.password());
    EXPECT_EQ(payload, bytesAt(dial.data(), 0, 848));
}

TEST(IpBlocks, TextsStayInsideTheirFields)
{
    stIPC_PPPoE_setup p;
    // A field without its zero is read up to its end, never beyond.
    std::memset(p.wire + 76, 'u', 128);
    std::memset(p.wire + 204, 'p', 128);
    EXPECT_EQ(std::string(128, 'u'), p.username());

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.set_username(c.text.c_str());
        EXPECT_EQ(c.kept, p.username());
        EXPECT_EQ(0, p.wire[76 + c.kept.size()]) << "its zero";
        EXPECT_EQ(0, p.wire[76 + 127]) << "the rest of the field cleared";
        EXPECT_EQ('p', p.wire[204]) << "the next field untouched";
    }
    p.set_username(nullptr);
    EXPECT_EQ("", p.username());
}

}  // namespace

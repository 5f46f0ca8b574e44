// The capture setup's element "pcapsetup" and its "Default" values.
#include "store/KestaMxml.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreDebug.h"
#include "store/features/KestaPcapXml.h"

#include <cstdio>
#include <cstring>

namespace {

using S = stIPC_pcap_setup;

constexpr int kMacSize = 6;
constexpr int kIpv6Size = 16;

void setWord(mxml_node_t* e, const char* attr, EKestaPcapTable table, int code)
{
    if (const char* word = kesta_pcap_word(table, code))
        mxmlElementSetAttr(e, attr, word);
}

void setMac(mxml_node_t* e, const char* attr, const uint8_t* m)
{
    char text[18];
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    mxmlElementSetAttr(e, attr, text);
}

// The four bytes as they lie, read as one little-endian signed number.
void setIpv4(mxml_node_t* e, const char* attr, const uint8_t* at)
{
    kestamxml_set_llong(e, attr, static_cast<int32_t>(static_cast<uint32_t>(record_get_le(at, 4))));
}

void setIpv6(mxml_node_t* e, const char* attr, const uint8_t* at)
{
    char text[2 * kIpv6Size + 1];
    for (int i = 0; i < kIpv6Size; ++i)
        std::snprintf(text + 2 * i, 3, "%02X", at[i]);
    mxmlElementSetAttr(e, attr, text);
}

// Two hex digits a byte, count bytes, with separator between them when it
// is not 0; the bytes are left as they are unless the whole text fits.
void loadHex(mxml_node_t* e, const char* attr, uint8_t* out, int count, char separator)
{
    const char* text = mxmlElementGetAttr(e, attr);
    if (!text)
        return;
    uint8_t bytes[kIpv6Size];
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        if (i && separator && *p++ != separator)
            return;
        unsigned value = 0;
        for (int d = 0; d < 2; ++d, ++p) {
            const char c = *p;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : -1;
            if (digit < 0)
                return;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    if (*p == '\0')
        std::memcpy(out, bytes, static_cast<size_t>(count));
}

// A decimal of the attribute held to the range of its field.
int loadRanged(mxml_node_t* e, const char* attr, int fallback, int low, int high)
{
    const int value = kestamxml_load_int(e, attr, fallback);
    return value < low ? low : value > high ? high : value;
}

}  // namespace

void kestainit_pcap_setup(stIPC_pcap_setup* setup)
{
    if (!setup)
        return;
    *setup = S();
    setup->set_mode(1);
    setup->set_bufferSize(1);
    setup->set_frame_count(1024);
    setup->set_filtermode(0);
    const uint8_t* about = g_pKestaUnitOptions ? g_pKestaUnitOptions->getKestaAbout() : nullptr;
    if (about) {
        uint8_t mac[kMacSize];
        std::memcpy(mac, about + KESTA_ABOUT_MAC, kMacSize);
        setup->set_macs_ource(mac);
        mac[kMacSize - 1] = static_cast<uint8_t>(mac[kMacSize - 1] + 1);
        setup->set_mac_destination(mac);
    }
    const uint8_t source[4] = {192, 168, 0, 101};
    const uint8_t destination[4] = {192, 168, 0, 102};
    setup->set_ip_source(source);
    setup->set_ip_destination(destination);
}

int mxml_save_pcapsetup_v1(mxml_node_t* node, const stIPC_pcap_setup* setup)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    int step = 0;
    mxml_node_t* e = nullptr;
    if (!setup)
        step = 1;
    else if (!node)
        step = 2;
    else if (!kesta_pcap_word(KESTA_PCAP_BUFFER, setup->bufferSize())) {
        quorlog(0, "pPcapSetup->bufferSize is %d", static_cast<int>(setup->bufferSize()));
        step = 99;
    } else if (!kesta_pcap_word(KESTA_PCAP_PROTOCOL, setup->protocol())) {
        quorlog(0, "pPcapSetup->protocol is %d", static_cast<int>(setup->protocol()));
        step = 99;
    } else if (!(e = mxmlNewElement(node, "pcapsetup")))
        step = 121;
    if (step) {
        quorlog(0, "done!(ret=%d)", step);
        return -1;
    }
    mxmlElementSetAttr(e, "mode", setup->mode() ? "automatic" : "manual");
    setWord(e, "bufferSize", KESTA_PCAP_BUFFER, setup->bufferSize());
    kestamxml_set_llong(e, "frame_count", setup->frame_count());
    setWord(e, "macipcombina", KESTA_PCAP_COMBINATION, setup->macipcombina());
    setWord(e, "filtermode", KESTA_PCAP_FILTER, setup->filtermode());
    setMac(e, "macs_ource", setup->macs_ource());
    setMac(e, "mac_destination", setup->mac_destination());
    setIpv4(e, "ip_source", setup->ip_source());
    setIpv4(e, "ip_destination", setup->ip_destination());
    setIpv6(e, "ipv6_source", setup->ipv6_source());
    setIpv6(e, "ipv6_destination", setup->ipv6_destination());
    setWord(e, "udp_tcp", KESTA_PCAP_PROTOCOL, setup->protocol());
    setWord(e, "events", KESTA_PCAP_EVENT, setup->events());
    setWord(e, "Truncation", KESTA_PCAP_TRUNCATION, setup->truncation());
    kestamxml_set_llong(e, "ethernet_type", setup->ethernet_type());
    kestamxml_set_llong(e, "vlan_tags", setup->vlan_tags());
    kestamxml_set_llong(e, "vlan_id1", setup->vlan_id1());
    kestamxml_set_llong(e, "vlan_id2", setup->vlan_id2());
    kestamxml_set_llong(e, "vlan_id3", setup->vlan_id3());
    kestamxml_set_llong(e, "mpls_tags", setup->mpls_tags());
    kestamxml_set_llong(e, "mpls_id1", setup->mpls_id1());
    kestamxml_set_llong(e, "mpls_id2", setup->mpls_id2());
    kestamxml_set_llong(e, "mpls_id3", setup->mpls_id3());
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}

int mxml_load_pcapsetup_v1(mxml_node_t* node, stIPC_pcap_setup* setup)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    mxml_node_t* e = nullptr;
    const int step = !node ? 1 : !setup ? 2 : !(e = kestamxml_find(node, "pcapsetup")) ? 3 : 0;
    if (step) {
        quorlog(0, "done!(ret=%d)", step);
        return -1;
    }
    S s;
    const char* mode = mxmlElementGetAttr(e, "mode");
    s.set_mode(mode && std::strcmp(mode, "automatic") == 0 ? 1 : 0);
    const char* buffer = mxmlElementGetAttr(e, "bufferSize");
    s.set_bufferSize(buffer ? kesta_pcap_code(KESTA_PCAP_BUFFER, buffer, 0) : 1);
    s.set_frame_count(kestamxml_load_int(e, "frame_count", 1024));
    s.set_macipcombina(kesta_pcap_code(KESTA_PCAP_COMBINATION, mxmlElementGetAttr(e, "macipcombina"), 0));
    s.set_filtermode(kesta_pcap_code(KESTA_PCAP_FILTER, mxmlElementGetAttr(e, "filtermode"), 0));
    loadHex(e, "macs_ource", s.macs_ource(), kMacSize, '-');
    loadHex(e, "mac_destination", s.mac_destination(), kMacSize, '-');
    record_put_le(s.ip_source(), 4, static_cast<uint32_t>(kestamxml_load_int(e, "ip_source", 0)));
    record_put_le(s.ip_destination(), 4, static_cast<uint32_t>(kestamxml_load_int(e, "ip_destination", 0)));
    loadHex(e, "ipv6_source", s.ipv6_source(), kIpv6Size, 0);
    loadHex(e, "ipv6_destination", s.ipv6_destination(), kIpv6Size, 0);
    // Any other protocol word is the both-ways choice; udp_only is also what
    // an absent one reads as.
    if (const char* protocol = mxmlElementGetAttr(e, "udp_tcp"))
        s.set_protocol(kesta_pcap_code(KESTA_PCAP_PROTOCOL, protocol, 2));
    s.set_events(kesta_pcap_code(KESTA_PCAP_EVENT, mxmlElementGetAttr(e, "events"), 0));
    s.set_truncation(kesta_pcap_code(KESTA_PCAP_TRUNCATION, mxmlElementGetAttr(e, "Truncation"), 0, 32));
    s.set_ethernet_type(static_cast<uint16_t>(loadRanged(e, "ethernet_type", 0, 0, 0xFFFF)));
    s.set_vlan_tags(kestamxml_load_int(e, "vlan_tags", 0));
    s.set_vlan_id1(static_cast<uint16_t>(loadRanged(e, "vlan_id1", 0, 0, 0xFFFF)));
    s.set_vlan_id2(static_cast<uint16_t>(loadRanged(e, "vlan_id2", 0, 0, 0xFFFF)));
    s.set_vlan_id3(static_cast<uint16_t>(loadRanged(e, "vlan_id3", 0, 0, 0xFFFF)));
    s.set_mpls_tags(kestamxml_load_int(e, "mpls_tags", 0));
    s.set_mpls_id1(static_cast<uint16_t>(loadRanged(e, "mpls_id1", 0, 0, 0xFFFF)));
    s.set_mpls_id2(static_cast<uint16_t>(loadRanged(e, "mpls_id2", 0, 0, 0xFFFF)));
    s.set_mpls_id3(static_cast<uint16_t>(loadRanged(e, "mpls_id3", 0, 0, 0xFFFF)));
    *setup = s;
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}

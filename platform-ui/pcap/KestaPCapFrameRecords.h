// The two 188-byte packet records a capture file reader fills for the
// result tabs: the trace record (kind 0) and the frame detail record
// (kind 1). They travel as byte images and are read field by field; times
// are 32-bit seconds since the epoch.
#pragma once

#include <cstdint>

constexpr int KESTA_PCAP_FRAME_RECORD_SIZE = 188;

struct _PCAP_FRAME_TRACE {
    int32_t time = 0;  // arrival, seconds since the epoch
    int32_t isIPv6 = 0;
    uint8_t source[16] = {};  // IPv4 in the first 4 bytes, network order
    uint8_t destination[16] = {};
    char protocol[16] = {};  // always ends in a zero here
    char info[128] = {};
};

struct SKestaPCapTag {
    int32_t words[4] = {};
};

struct _PCAP_FRAME_DETAILS {
    uint32_t length = 0;  // 0: not filled yet
    int32_t time = 0;
    uint8_t destination[6] = {};
    uint8_t source[6] = {};
    char type[64] = {};  // always ends in a zero here
    int32_t vlan_num = 0;
    SKestaPCapTag vlan[3];  // -, priority, CFI, id
    int32_t mpls_num = 0;
    SKestaPCapTag mpls[3];  // label, S, experimental bits, TTL
};

void kestaPCapReadTrace(const unsigned char* image, _PCAP_FRAME_TRACE* out);
void kestaPCapReadDetails(const unsigned char* image, _PCAP_FRAME_DETAILS* out);
// The images as a reader writes them (tests and stand-ins).
void kestaPCapWriteTrace(const _PCAP_FRAME_TRACE& in, unsigned char* image);
void kestaPCapWriteDetails(const _PCAP_FRAME_DETAILS& in, unsigned char* image);
// A tag count taken as 0 to 3.
int kestaPCapTagCount(int32_t count);

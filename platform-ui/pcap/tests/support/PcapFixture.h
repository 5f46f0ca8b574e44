// A fixture capture of 103 Ethernet packets (IPv4 and IPv6 over UDP and
// TCP, some behind one or two VLAN tags or MPLS labels) written as a
// classic capture file, and readers of such a file that fill the result
// tabs' records as the capture client's readers would.
#pragma once

#include "platform-ui/pcap/KestaPCapFetch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pcaptest {

constexpr int kFixturePackets = 103;
// 2012-03-04 05:06:07 UTC, one packet a second.
constexpr uint32_t kFixtureStart = 1330837567;

struct SFixturePacket {
    uint32_t seconds;
    std::vector<uint8_t> bytes;
    int32_t position;  // of its 16-byte header in the file
    int vlans;
    int labels;
    bool v6;
};

// Packet i (from 0): kind i % 8: 0 IPv4/UDP, 1 IPv4/TCP, 2 IPv6/UDP, 3 one
// VLAN, 4 two VLANs, 5 one MPLS label, 6 two labels, 7 VLAN and MPLS.
std::vector<SFixturePacket> fixturePackets();
// Writes the file; its packets with their positions.
std::vector<SFixturePacket> writeFixture(const std::string& path);

// The readers; they count their calls.
int fixtureRecord(int file, int32_t position, int kind, void* image);
int fixturePayload(int file, int32_t position, int32_t* lines, char** buffer);
extern int g_fixtureRecordCalls;
extern int g_fixturePayloadCalls;
// Readers that fail.
int failingRecord(int file, int32_t position, int kind, void* image);
int failingPayload(int file, int32_t position, int32_t* lines, char** buffer);

// Puts readers in place for a scope.
class CFetchScope {
public:
    explicit CFetchScope(SKestaPCapFetch fetch) : m_before(kestaPCapSetFetch(fetch)) {}
    ~CFetchScope() { kestaPCapSetFetch(m_before); }

private:
    SKestaPCapFetch m_before;
};

}  // namespace pcaptest

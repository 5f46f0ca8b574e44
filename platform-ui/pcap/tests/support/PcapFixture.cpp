/*
 * Builds a fixed set of Ethernet frames, writes them as a little-endian pcap file, and parses
 * packets of such a file into frame details, trace rows or hex dump lines. fixturePackets() takes
 * each frame from frameOf() and works out the file offset of its packet header; writeFixture()
 * writes the same list in the same order, so the offsets hold. fixtureRecord() and
 * fixturePayload() start from such an offset and share readPacket(), which uses pread and so
 * leaves the descriptor's position alone. Both count their calls in globals, as do the two
 * variants that always fail.
 */
#include "platform-ui/pcap/tests/support/PcapFixture.h"

#include "platform-ui/pcap/KestaPCapFrameRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace pcaptest {

// Raised on entry, before any check, so failed calls count too. Nothing here sets the counters
// back to 0.
int g_fixtureRecordCalls = 0;
int g_fixturePayloadCalls = 0;

namespace {

// High byte first, the order of fields inside a frame. The pcap headers go through putLE32()
// instead.
void put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

void put32be(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, static_cast<uint16_t>(v >> 16));
    put16(b, static_cast<uint16_t>(v));
}

void putLE32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}

// i % 8 picks the shape: 0 plain IPv4 with UDP, 1 TCP, 2 IPv6, 3 one VLAN tag, 4 two tags, 5 one
// MPLS label, 6 two labels, 7 a tag and a label. The chosen counts are also stored in p for tests
// to compare with.
std::vector<uint8_t> frameOf(int i, SFixturePacket& p)
{
    const int kind = i % 8;
    std::vector<uint8_t> b = {0x00, 0x11, 0x22, 0x33, 0x44, static_cast<uint8_t>(i),
                              0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    p.vlans = kind == 3 || kind == 7 ? 1 : kind == 4 ? 2 : 0;
    p.labels = kind == 5 || kind == 7 ? 1 : kind == 6 ? 2 : 0;
    p.v6 = kind == 2;
    for (int v = 0; v < p.vlans; ++v) {
        put16(b, 0x8100);
        // The first tag is 5 << 13 | 100 = 0xA064; the second is 4 << 13 | 1 << 12 | 110 = 0x906E.
        put16(b, static_cast<uint16_t>((5 - v) << 13 | v << 12 | (100 + 10 * v)));  // PRI, CFI, id
    }
    if (p.labels) {
        put16(b, 0x8847);
        for (int l = 0; l < p.labels; ++l) {
            const bool bottom = l == p.labels - 1;
            // Label, 3 bits, bottom flag, TTL. The second of two labels is 17 << 12 | 2 << 9 | 1
            // << 8 | 63 = 0x0001153F. Only the last entry has the flag, which is where the reader
            // stops.
            put32be(b, static_cast<uint32_t>((16 + l) << 12 | (l + 1) << 9 | (bottom ? 1 : 0) << 8 | (64 - l)));
        }
    } else {
        put16(b, p.v6 ? 0x86DD : 0x0800);
    }
    const bool udp = kind != 1;
    if (p.v6) {
        const uint8_t head[8] = {0x60, 0, 0, 0, 0, 16, 17, 64};
        b.insert(b.end(), head, head + 8);
        for (int a = 0; a < 2; ++a) {
            const uint8_t addr[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0,
                                      0,    0,    0,    0,    0, 0, 0, static_cast<uint8_t>(a + 1)};
            b.insert(b.end(), addr, addr + 16);
        }
    } else {
        const uint8_t head[20] = {0x45, 0, 0,   40,  0, 0,   0,   0,   64, static_cast<uint8_t>(udp ? 17 : 6),
                                  0,    0, 192, 168, 0, 101, 192, 168, 0,  static_cast<uint8_t>(102 + i % 3)};
        b.insert(b.end(), head, head + 20);
    }
    put16(b, static_cast<uint16_t>(1024 + i));
    put16(b, 80);
    // Each padding byte equals its own offset. The longest shape, IPv6, has 58 bytes before this,
    // so every frame comes out at exactly 60.
    while (b.size() < 60)
        b.push_back(static_cast<uint8_t>(b.size()));
    return b;
}

bool readPacket(int file, int32_t position, std::vector<uint8_t>& bytes, uint32_t& seconds, uint32_t& length)
{
    uint8_t head[16];
    // Offsets below 24 lie in the file header and cannot start a packet.
    if (file < 0 || position < 24 || ::pread(file, head, 16, position) != 16)
        return false;
    auto le = [&](int at) {
        return static_cast<uint32_t>(head[at] | head[at + 1] << 8 | head[at + 2] << 16 | head[at + 3] << 24);
    };
    seconds = le(0);
    const uint32_t caught = le(8);
    length = le(12);
    // The same limit as the snap length in the file header. It keeps a wrong offset from asking
    // for a huge buffer.
    if (caught > 65535)
        return false;
    bytes.resize(caught);
    return ::pread(file, bytes.data(), caught, position + 16) == static_cast<ssize_t>(caught);
}

uint16_t be16(const std::vector<uint8_t>& b, size_t at)
{
    // Reading past the end gives 0, which is no VLAN type, so the tag loop in fixtureRecord() also
    // ends on a cut frame.
    return at + 2 <= b.size() ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}

}  // namespace

std::vector<SFixturePacket> fixturePackets()
{
    std::vector<SFixturePacket> packets(kFixturePackets);
    int32_t position = 24;
    for (int i = 0; i < kFixturePackets; ++i) {
        SFixturePacket& p = packets[i];
        p.seconds = kFixtureStart + static_cast<uint32_t>(i);
        p.bytes = frameOf(i, p);
        p.position = position;
        // 16 bytes of packet header plus 60 of frame: the packets start at 24, 100, 176 and so on.
        position += 16 + static_cast<int32_t>(p.bytes.size());
    }
    return packets;
}

std::vector<SFixturePacket> writeFixture(const std::string& path)
{
    const std::vector<SFixturePacket> packets = fixturePackets();
    std::string file;
    putLE32(file, 0xA1B2C3D4);
    // The length is given because the zero bytes would otherwise end the string early.
    file += std::string("\x02\x00\x04\x00", 4);
    putLE32(file, 0);
    putLE32(file, 0);
    putLE32(file, 65535);
    putLE32(file, 1);
    for (const SFixturePacket& p : packets) {
        putLE32(file, p.seconds);
        putLE32(file, 0);
        putLE32(file, static_cast<uint32_t>(p.bytes.size()));
        putLE32(file, static_cast<uint32_t>(p.bytes.size()));
        file.append(p.bytes.begin(), p.bytes.end());
    }
    // The temporary stream is closed at the end of this statement, so the file can be opened as
    // soon as the function returns.
    std::ofstream(path, std::ios::binary) << file;
    return packets;
}

// Kind 1 writes the frame details and any other kind the trace row. On -1 the image has not been
// touched.
int fixtureRecord(int file, int32_t position, int kind, void* image)
{
    ++g_fixtureRecordCalls;
    std::vector<uint8_t> b;
    uint32_t seconds = 0, length = 0;
    if (!readPacket(file, position, b, seconds, length) || b.size() < 14)
        return -1;
    _PCAP_FRAME_DETAILS d;
    d.length = length;
    d.time = static_cast<int32_t>(seconds);
    std::memcpy(d.destination, b.data(), 6);
    std::memcpy(d.source, b.data() + 6, 6);
    size_t at = 12;
    uint16_t type = be16(b, at);
    while (type == 0x8100) {
        const uint16_t tci = be16(b, at + 2);
        // At most three tags are stored, but the count goes on. 0xA064 splits into 5, 0 and 100.
        if (d.vlan_num < 3)
            d.vlan[d.vlan_num] = {{0x8100, tci >> 13, tci >> 12 & 1, tci & 0xFFF}};
        ++d.vlan_num;
        at += 4;
        type = be16(b, at);
    }
    std::snprintf(d.type, sizeof d.type, "%s (0x%04x)",
                  type == 0x8847   ? "MPLS"
                  : type == 0x86DD ? "IPv6"
                                   : "IPv4",
                  type);
    at += 2;
    if (type == 0x8847) {
        // Ends at the bottom flag or when fewer than 4 bytes are left. The step after the last
        // entry leaves at on the IP header.
        for (bool bottom = false; !bottom && at + 4 <= b.size(); at += 4) {
            const uint32_t v = static_cast<uint32_t>(be16(b, at)) << 16 | be16(b, at + 2);
            bottom = (v >> 8 & 1) != 0;
            if (d.mpls_num < 3)
                d.mpls[d.mpls_num] = {{static_cast<int32_t>(v >> 12), static_cast<int32_t>(v >> 8 & 1),
                                       static_cast<int32_t>(v >> 9 & 7), static_cast<int32_t>(v & 0xFF)}};
            ++d.mpls_num;
        }
    }
    if (kind == 1) {
        kestaPCapWriteDetails(d, static_cast<unsigned char*>(image));
        return 0;
    }
    _PCAP_FRAME_TRACE t;
    t.time = static_cast<int32_t>(seconds);
    // Behind labels no type field names the protocol, so the IP version is read from the header's
    // first four bits.
    const bool v6 = at < b.size() && b[at] >> 4 == 6;
    t.isIPv6 = v6 ? 1 : 0;
    int proto = 0;
    size_t ports = 0;
    if (v6 && at + 40 <= b.size()) {
        std::memcpy(t.source, &b[at + 8], 16);
        std::memcpy(t.destination, &b[at + 24], 16);
        proto = b[at + 6];
        ports = at + 40;
    } else if (at + 20 <= b.size()) {
        std::memcpy(t.source, &b[at + 12], 4);
        std::memcpy(t.destination, &b[at + 16], 4);
        proto = b[at + 9];
        ports = at + 20;
    }
    std::snprintf(t.protocol, sizeof t.protocol, "%s", proto == 17 ? "UDP" : proto == 6 ? "TCP" : "");
    std::snprintf(t.info, sizeof t.info, "%u > %u", be16(b, ports), be16(b, ports + 2));
    kestaPCapWriteTrace(t, static_cast<unsigned char*>(image));
    return 0;
}

int fixturePayload(int file, int32_t position, int32_t* lines, char** buffer)
{
    ++g_fixturePayloadCalls;
    std::vector<uint8_t> b;
    uint32_t seconds = 0, length = 0;
    if (!readPacket(file, position, b, seconds, length))
        return -1;
    // Rounds up, so 60 bytes give 4 lines, the last with 12 bytes. An empty packet has 0 lines but
    // still gets a buffer.
    const int count = static_cast<int>((b.size() + 15) / 16);
    char* out = static_cast<char*>(std::calloc(static_cast<size_t>(count ? count : 1), 128));
    if (!out)
        return -1;
    for (int l = 0; l < count; ++l) {
        // Each line has its own 128-byte slot and fills at most 53 characters of it. The buffer
        // comes from calloc and passes to the caller.
        char* line = out + 128 * l;
        int n = std::snprintf(line, 128, "%04x ", 16 * l);
        for (size_t i = 16 * static_cast<size_t>(l); i < b.size() && i < 16 * static_cast<size_t>(l) + 16; ++i)
            n += std::snprintf(line + n, static_cast<size_t>(128 - n), " %02x", b[i]);
    }
    *lines = count;
    *buffer = out;
    return 0;
}

int failingRecord(int, int32_t, int, void*)
{
    ++g_fixtureRecordCalls;
    return -1;
}

// Leaves both output arguments unset, so a caller must check the result before using them.
int failingPayload(int, int32_t, int32_t*, char**)
{
    ++g_fixturePayloadCalls;
    return -1;
}

}  // namespace pcaptest

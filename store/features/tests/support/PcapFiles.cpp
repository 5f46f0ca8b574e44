/*
 * Makes small capture files and the report that describes them. packetOf and threePackets supply
 * the packets, pcapBytes turns them into the file's image, writePcap puts that image on disk and
 * pcapReport takes its sizes, counts and times from the same kind of list. A test has to give
 * writePcap and pcapReport the same packets for file and report to agree.
 */
#include "store/features/tests/support/PcapFiles.h"

#include <fstream>

namespace featuretest {

namespace {

// Shifts the value out low byte first, so the file is little-endian whatever the host's byte
// order.
void put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

constexpr uint32_t kFirst = 1330837567;  // 2012-03-04 05:06:07 UTC

}  // namespace

std::string pcapBytes(const std::vector<SPcapPacket>& packets)
{
    std::string out;
    put32(out, 0xA1B2C3D4);
    put16(out, 2);
    put16(out, 4);
    put32(out, 0);  // time zone
    put32(out, 0);  // accuracy
    put32(out, 65535);
    put32(out, 1);  // Ethernet
    for (const SPcapPacket& p : packets) {
        put32(out, p.seconds);
        put32(out, p.micros);
        // The length goes in twice, as captured and as original length, so no packet counts as cut
        // short. The file of threePackets has 24 + 3 * 16 + 222 = 294 bytes.
        put32(out, static_cast<uint32_t>(p.bytes.size()));
        put32(out, static_cast<uint32_t>(p.bytes.size()));
        out.append(p.bytes.begin(), p.bytes.end());
    }
    return out;
}

SPcapPacket packetOf(uint32_t seconds, size_t size)
{
    SPcapPacket p{seconds, 0, std::vector<uint8_t>(size)};
    for (size_t i = 0; i < size; ++i)
        p.bytes[i] = static_cast<uint8_t>(i * 13 + size);
    // Broadcast destination, a source of our own, IPv4.
    for (size_t i = 0; i < 6 && i < size; ++i)
        p.bytes[i] = 0xFF;
    // Shorter frames have no room for the type and keep the pattern.
    if (size > 13) {
        p.bytes[12] = 0x08;
        p.bytes[13] = 0x00;
    }
    return p;
}

std::vector<SPcapPacket> threePackets()
{
    return {packetOf(kFirst, 60), packetOf(kFirst + 1, 64), packetOf(kFirst + 2, 98)};
}

bool writePcap(const std::string& path, const std::vector<SPcapPacket>& packets)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = pcapBytes(packets);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings a failed write into the stream's state before it is tested; a failed open
    // shows there too.
    return static_cast<bool>(out.flush());
}

stIPC_pcap_result pcapReport(const std::string& path, const std::vector<SPcapPacket>& packets)
{
    stIPC_pcap_result r;
    r.set_state(6);
    r.set_filename(path.c_str());
    int64_t bytes = 0;
    for (const SPcapPacket& p : packets)
        bytes += static_cast<int64_t>(p.bytes.size());
    r.set_filesize(static_cast<int64_t>(pcapBytes(packets).size()));
    r.set_first_offset(24);
    r.set_new_packets(static_cast<int32_t>(packets.size()));
    if (!packets.empty()) {
        r.set_starttime(static_cast<int32_t>(packets.front().seconds));
        r.set_endtime(static_cast<int32_t>(packets.back().seconds));
        r.set_elapse(static_cast<int32_t>(packets.back().seconds - packets.front().seconds));
    }
    r.set_desp("Ethernet");
    r.set_pktlen(bytes);
    r.set_pktsize(static_cast<int32_t>(bytes));
    r.set_pktnum(static_cast<int32_t>(packets.size()));
    return r;
}

}  // namespace featuretest

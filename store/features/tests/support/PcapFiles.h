// Test support for the packet-capture records: small classic capture files
// (a 24-byte file header, a 16-byte header before each packet, all
// little-endian) and the capture report 20121 that names one.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace featuretest {

struct SPcapPacket {
    uint32_t seconds;
    uint32_t micros;
    std::vector<uint8_t> bytes;
};

// The file's bytes: magic 0xA1B2C3D4, version 2.4, snap length 65535,
// Ethernet links.
std::string pcapBytes(const std::vector<SPcapPacket>& packets);
// Three Ethernet frames of 60, 64 and 98 bytes a second apart from
// 2012-03-04 05:06:07 UTC.
std::vector<SPcapPacket> threePackets();
// A frame of size bytes, every byte set.
SPcapPacket packetOf(uint32_t seconds, size_t size);
// Writes the file; false when it cannot.
bool writePcap(const std::string& path, const std::vector<SPcapPacket>& packets);

// Report 20121 of a stopped capture (state 6) of the file at path with
// these packets: sizes, counts and times from them, "Ethernet" as
// encapsulation and elapse the seconds between the first and last packet.
stIPC_pcap_result pcapReport(const std::string& path, const std::vector<SPcapPacket>& packets);

}  // namespace featuretest

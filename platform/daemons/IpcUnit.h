#pragma once
// The IPC unit as the daemons see it: a 32-byte header (the magic
// "QUORIPC" and its zero, then length, type, reply cookie and port, two
// reserved words; 32-bit little-endian) and the payload behind it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace daemonsim {

constexpr size_t kUnitHeader = 32;

struct SUnitHeader {
    uint32_t length = 0;
    int32_t type = 0;
    uint32_t cookie = 0;
    int32_t port = 0;
};

// A whole unit: header with both reserved words 0, then the payload.
std::vector<uint8_t> buildUnit(int32_t type, int32_t port, uint32_t cookie, const std::vector<uint8_t>& payload);

// The header of a received datagram; false with the reason when it is no
// unit: shorter than the header, another magic, a length below 32 or above
// the datagram.
bool parseUnit(const uint8_t* data, size_t size, SUnitHeader* header, std::string* why);

uint32_t getLe32(const uint8_t* p);
void putLe32(uint8_t* p, uint32_t value);

}  // namespace daemonsim

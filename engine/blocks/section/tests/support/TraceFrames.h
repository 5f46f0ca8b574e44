#pragma once
// The J0 frames the tests expect, computed from G.707 itself: the CRC-7 as
// the remainder of the frame (its CRC bits 0) times x^7 divided by
// x^7 + x^3 + 1, bit by bit.

#include <cstdint>
#include <string>
#include <vector>

namespace tracetest {

inline uint8_t Crc7(std::vector<uint8_t> frame)
{
    frame[0] &= 0x80;
    std::vector<int> bits;
    for (uint8_t byte : frame)
        for (int b = 7; b >= 0; --b)
            bits.push_back((byte >> b) & 1);
    bits.insert(bits.end(), 7, 0);
    for (size_t k = 0; k + 7 < bits.size(); ++k) {
        if (bits[k] != 0) {
            bits[k] ^= 1;
            bits[k + 4] ^= 1;
            bits[k + 7] ^= 1;
        }
    }
    uint8_t crc = 0;
    for (size_t k = bits.size() - 7; k < bits.size(); ++k)
        crc = static_cast<uint8_t>(crc << 1 | bits[k]);
    return crc;
}

// The 16-byte frame of up to 15 characters, padded with pad: 0x80 | CRC-7, then the characters.
inline std::vector<uint8_t> J0Frame(const std::string& text, char pad = ' ')
{
    std::vector<uint8_t> frame(16, static_cast<uint8_t>(pad));
    frame[0] = 0x80;
    for (size_t k = 0; k < text.size() && k < 15; ++k)
        frame[k + 1] = static_cast<uint8_t>(text[k]);
    frame[0] = static_cast<uint8_t>(0x80 | Crc7(frame));
    return frame;
}

}  // namespace tracetest

// Pixel <-> RGB conversions shared by the colour calls, the PNG writer,
// bitmap loading and screenshots.
#pragma once

#include <cstdint>

namespace kit {

inline uint16_t rgbTo565(unsigned r, unsigned g, unsigned b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The low bits of each expanded field are set: 0x0000 -> (7, 3, 7).
inline void rgbFrom565(uint32_t p, uint8_t& r, uint8_t& g, uint8_t& b)
{
    r = static_cast<uint8_t>((((p >> 11) & 0x1F) << 3) | 0x07);
    g = static_cast<uint8_t>((((p >> 5) & 0x3F) << 2) | 0x03);
    b = static_cast<uint8_t>(((p & 0x1F) << 3) | 0x07);
}

// Per depth: 16 = 5-6-5, 15 = 5-5-5, 24 and 32 = 0xRRGGBB. False for others.
bool rgbFromPixel(int depth, uint32_t pixel, uint8_t& r, uint8_t& g, uint8_t& b);

}  // namespace kit

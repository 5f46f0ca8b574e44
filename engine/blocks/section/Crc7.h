// The CRC-7 of a 16-byte SDH trace frame (G.707: generator x^7 + x^3 + 1,
// over the frame with its CRC bits 0, most significant bit first), kept in
// the low seven bits of the frame-start byte beside its marker bit.
#pragma once

#include <cstdint>

class CCrc7Calc {
public:
    static const uint32_t kFrameBytes = 16;

    // frame: 16 bytes, byte 0 carrying the marker bit. Only bits 6 to 0 of
    // byte 0 change.
    static void insertCrc(uint8_t* frame);
};

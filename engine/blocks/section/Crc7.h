// The CRC-7 of a 16-byte SDH trace frame (G.707: generator x^7 + x^3 + 1,
// over the frame with its CRC bits 0, most significant bit first), kept in
// the low seven bits of the frame-start byte beside its marker bit.
#pragma once

#include <cstdint>

class CUint8ArrayParameter;

class CCrc7Calc {
public:
    static const uint32_t kFrameBytes = 16;
    // The bit that marks a frame's first byte: no character has it.
    static const uint8_t kFrameMarker = 0x80;

    // frame: 16 bytes, byte 0 carrying the marker bit. Only bits 6 to 0 of
    // byte 0 change.
    static void insertCrc(uint8_t* frame);
    // The frame of a 15-character trace: byte 0 the marker and the CRC-7,
    // then the characters. The one place a J0 frame is made, sent or expected.
    static void MakeFrame(const CUint8ArrayParameter* trace, uint8_t* frame);
};

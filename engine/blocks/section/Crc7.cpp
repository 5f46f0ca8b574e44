#include "engine/blocks/section/Crc7.h"

#include "engine/core/Parameter.h"

void CCrc7Calc::insertCrc(uint8_t* frame)
{
    frame[0] &= kFrameMarker;
    uint8_t crc = 0;
    for (uint32_t k = 0; k < kFrameBytes; ++k) {
        for (int bit = 7; bit >= 0; --bit) {
            bool feedback = (crc & 0x40) != 0;
            crc = static_cast<uint8_t>((crc << 1) & 0x7F);
            if ((frame[k] >> bit) & 1)
                feedback = !feedback;
            if (feedback)
                crc ^= 0x09;
        }
    }
    frame[0] |= crc & 0x7F;
}

void CCrc7Calc::MakeFrame(const CUint8ArrayParameter* trace, uint8_t* frame)
{
    frame[0] = kFrameMarker;
    trace->Read(frame + 1, kFrameBytes - 1, 0);
    insertCrc(frame);
}

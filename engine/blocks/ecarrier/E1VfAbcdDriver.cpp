#include "engine/blocks/ecarrier/E1VfAbcdDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint32_t kFrames = 16;
constexpr uint8_t kBitsPerFrame = 8;
constexpr uint8_t kSecondNibble = 4;
constexpr uint8_t kAbcdBits = 4;

}  // namespace

CE1VfAbcdDriver::CE1VfAbcdDriver(CPort8* port) : m_pPort(port) {}

uint8_t CE1VfAbcdDriver::Address(uint32_t timeslot)
{
    const uint8_t nibble = timeslot % (2 * kFrames) >= kFrames ? kSecondNibble : 0;
    return static_cast<uint8_t>(timeslot % kFrames * kBitsPerFrame + nibble);
}

void CE1VfAbcdDriver::Set(uint32_t index, uint8_t value)
{
    const uint8_t first = Address(index);
    for (uint8_t k = 0; k < kAbcdBits; ++k) {
        const bool bit = (value >> (kAbcdBits - 1 - k)) & 1u;
        m_pPort->Write(static_cast<uint8_t>((first + k) | (bit ? 0x80 : 0x00)));
    }
}

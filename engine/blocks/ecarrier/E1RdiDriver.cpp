#include "engine/blocks/ecarrier/E1RdiDriver.h"

#include "engine/hw/Port.h"

namespace {

// Bit 3 marks an NFAS bit, bits 2-0 = 2 the A bit.
constexpr uint8_t kABitOff = 0x0A;
constexpr uint8_t kABitOn = 0x8A;
constexpr uint8_t kNfasWords = 8;

}  // namespace

CE1RdiDriver::CE1RdiDriver(CPort8* port) : m_pPort(port) {}

void CE1RdiDriver::Set(bool on)
{
    for (uint8_t k = 0; k < kNfasWords; ++k)
        m_pPort->Write(static_cast<uint8_t>((on ? kABitOn : kABitOff) | k << 4));
}

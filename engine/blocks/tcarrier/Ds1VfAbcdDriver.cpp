#include "engine/blocks/tcarrier/Ds1VfAbcdDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint8_t kBits = 4;

}  // namespace

CDs1VfAbcdDriver::CDs1VfAbcdDriver(CPort8* port) : m_pPort(port) {}

void CDs1VfAbcdDriver::Set(uint32_t index, uint8_t value)
{
    const uint32_t first = index - 1;
    for (uint8_t k = 0; k < kBits; ++k) {
        const bool bit = (value >> (kBits - 1 - k)) & 1u;
        const uint32_t cell = first + kChannels * k;
        m_pPort->Write(static_cast<uint8_t>((cell & 0x7F) | (bit ? 0x80 : 0x00)));
    }
}

void CDs1VfAbcdDriver::SendNow()
{
    m_pPort->SendNow();
}

/*
 * Packs one Sa bit's new value into a single port write; no copy is kept.
 */
#include "engine/blocks/ecarrier/SaDriver.h"

#include "engine/hw/Port.h"

CSaDriver::CSaDriver(CPort8* port, uint8_t sa) : m_pPort(port), m_nBit(static_cast<uint8_t>(sa - 1)) {}

void CSaDriver::SetOn(uint8_t position)
{
    // Sa4 at position 2 gives 0x88 | 0x20 | 3 = 0xAB; SetOff gives 0x2B.
    m_pPort->Write(static_cast<uint8_t>(0x88 | (position & 0x07) << 4 | m_nBit));
}

void CSaDriver::SetOff(uint8_t position)
{
    m_pPort->Write(static_cast<uint8_t>(0x08 | (position & 0x07) << 4 | m_nBit));
}

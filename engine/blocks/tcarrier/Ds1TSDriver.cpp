#include "engine/blocks/tcarrier/Ds1TSDriver.h"

#include "engine/hw/Port.h"

CDs1TSDriver::CDs1TSDriver(CPort8* port) : m_pPort(port) {}

void CDs1TSDriver::SetOn(uint8_t cell)
{
    m_pPort->Write(static_cast<uint8_t>(cell | 0x80));
}

void CDs1TSDriver::SetOff(uint8_t cell)
{
    m_pPort->Write(static_cast<uint8_t>(cell & 0x7F));
}

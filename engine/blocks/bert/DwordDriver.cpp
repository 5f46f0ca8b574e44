#include "engine/blocks/bert/DwordDriver.h"

#include "engine/hw/Port.h"

void CDwordDriver::SetOn(uint8_t bit)
{
    m_pPort->Write(static_cast<uint8_t>(bit | 0x80));
}

void CDwordDriver::SetOff(uint8_t bit)
{
    m_pPort->Write(static_cast<uint8_t>(bit & 0x1F));
}

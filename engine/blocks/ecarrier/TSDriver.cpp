/*
 * Writes one timeslot cell per call: timeslot 5 goes out as 0x85 to select it and 0x05 to drop it.
 */
#include "engine/blocks/ecarrier/TSDriver.h"

#include "engine/hw/Port.h"

CTSDriver::CTSDriver(CPort8* port) : m_pPort(port) {}

void CTSDriver::SetOn(uint8_t timeslot)
{
    m_pPort->Write(static_cast<uint8_t>(timeslot | 0x80));
}

void CTSDriver::SetOff(uint8_t timeslot)
{
    m_pPort->Write(static_cast<uint8_t>(timeslot & 0x7F));
}

/*
 * Sets the loopback field through one port: 0 normal, 1 payload, 2 line; SendNow flushes it.
 */
#include "engine/blocks/tcarrier/LoopDriver.h"

#include "engine/hw/Port.h"

CLoopDriver::CLoopDriver(CPort8* port) : m_pPort(port) {}

void CLoopDriver::SetNormal()
{
    m_pPort->Write(0);
}

void CLoopDriver::SetPayload()
{
    m_pPort->Write(1);
}

void CLoopDriver::SetLine()
{
    m_pPort->Write(2);
}

void CLoopDriver::SendNow()
{
    m_pPort->SendNow();
}

#include "engine/blocks/generic/GxbDrivers.h"

#include <cstdint>

#include "engine/hw/Port.h"

CGxbDriver::CGxbDriver(CPort8* powerDown, CPort8* pllPowerDown, CPort8* calPowerDown, CPort8* rxAnalogueReset,
                       CPort8* rxDigitalReset, CPort8* txDigitalReset, CPort8* txForceIdle)
    : m_ppPorts{powerDown, pllPowerDown, calPowerDown, rxAnalogueReset, rxDigitalReset, txDigitalReset, txForceIdle}
{
}

void CGxbDriver::Set(bool on)
{
    for (CPort8* port : m_ppPorts)
        port->Write(static_cast<uint8_t>(on ? 0 : 1));
}

CJitterRxGxbDriver::CJitterRxGxbDriver(CPort8* digitalReset, CPort8* analogueReset, CPort8* ready)
    : m_pDigitalReset(digitalReset), m_pAnalogueReset(analogueReset), m_pReady(ready)
{
}

void CJitterRxGxbDriver::Pulse()
{
    m_pDigitalReset->Write(static_cast<uint8_t>(1));
    m_pAnalogueReset->Write(static_cast<uint8_t>(1));
    m_pDigitalReset->Write(static_cast<uint8_t>(0));
    m_pAnalogueReset->Write(static_cast<uint8_t>(0));
    // The read sends the pulse; the settling time runs on the hardware.
    m_pReady->Read();
    m_pReady->FlushBeforeWait(kSettleMs);
}

void CJitterRxGxbDriver::Reset()
{
    Pulse();
    // Ready is read after every pulse, the last one's included.
    for (int repeat = 0; m_pReady->Read() != 0 && repeat < kMaxRepeats; ++repeat)
        Pulse();
}

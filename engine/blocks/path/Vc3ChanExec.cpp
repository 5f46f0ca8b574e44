/*
 * Runs only with the enable flag set, so a disabled path leaves the register at its last value;
 * channel 3 goes out as 2.
 */
#include "engine/blocks/path/Vc3ChanExec.h"

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CVc3ChanExec::CVc3ChanExec(CUint8Driver* driver, CUint8Parameter* channel, CBoolParameter* stm0, CBoolParameter* enable)
    : m_pDriver(driver), m_pChannel(channel), m_pStm0(stm0), m_pEnable(enable),
      m_registration(this, {channel, enable, stm0})
{
    setName("CVc3ChanExec");
}

bool CVc3ChanExec::Execute()
{
    if (!m_pEnable->Read(0))
        return false;
    // A channel of 0 would wrap to 255 here.
    m_pDriver->Set(static_cast<uint8_t>(m_pStm0->Read(0) ? 0 : m_pChannel->Read(0) - 1));
    return true;
}

/*
 * Rewrites the whole timeslot selection for one VF channel, working from the flag and channel
 * parameters it is registered on.
 */
#include "engine/blocks/ecarrier/VfSingleExecutableE1.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/TSDriver.h"
#include "engine/core/Parameter.h"

CVfSingleExecutableE1::CVfSingleExecutableE1(CBoolParameter* vf, CUint8Parameter* channel, CTSDriver* driver)
    : m_pVf(vf), m_pChannel(channel), m_pDriver(driver), m_registration(this, {vf, channel})
{
    setName("CIsdnSingleExecutable");
}

bool CVfSingleExecutableE1::Execute()
{
    // False tells the caller nothing was written.
    if (!m_pVf->Read(0))
        return false;
    const uint8_t channel = m_pChannel->Read(0);
    // All 32 cells are written, so whatever selection stood before is replaced.
    for (uint8_t ts = 0; ts < kE1Timeslots; ++ts) {
        if (ts == channel)
            m_pDriver->SetOn(ts);
        else
            m_pDriver->SetOff(ts);
    }
    return true;
}

#include "engine/blocks/ecarrier/E1TSExecutable.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/TSDriver.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

CE1TSExecutable::CE1TSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate,
                                 CUint32Parameter* mask, CTSDriver* driver)
    : m_pVf(vf), m_pFraming(framing), m_pLowRate(lowRate), m_pMask(mask), m_pDriver(driver),
      m_registration(this, {vf, framing, lowRate, mask})
{
    setName("CE1TSExecutable");
}

bool CE1TSExecutable::Execute()
{
    if (m_pVf->Read(0))
        return false;
    const int32_t lowRate = m_pLowRate->Read(0);
    if (lowRate == LO_2M)
        Select(~E1ReservedTimeslots(m_pFraming->Read(0)));
    else if (lowRate == LO_64K)
        Select(m_pMask->Read(0));
    else
        return false;
    return true;
}

void CE1TSExecutable::Select(uint32_t selected)
{
    for (uint8_t ts = 0; ts < kE1Timeslots; ++ts) {
        if (selected & (1u << ts))
            m_pDriver->SetOn(ts);
        else
            m_pDriver->SetOff(ts);
    }
}

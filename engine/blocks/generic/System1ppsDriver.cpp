#include "engine/blocks/generic/System1ppsDriver.h"

#include "engine/hw/Port.h"

CSystem1ppsDriver::CSystem1ppsDriver(CPort32* baseFrequency, CPort16* multiplier, CPort16* divider)
    : m_pBaseFrequency(baseFrequency), m_pMultiplier(multiplier), m_pDivider(divider)
{
}

#define PPS_RATE(Operation, Base, Multiplier, Divider) \
    void CSystem1ppsDriver::Operation()                \
    {                                                  \
        Set(Base, Multiplier, Divider);                \
    }
#include "engine/blocks/generic/System1ppsRates.def"
#undef PPS_RATE

void CSystem1ppsDriver::Set(uint32_t baseFrequency, uint16_t multiplier, uint16_t divider)
{
    m_pBaseFrequency->Write(baseFrequency);
    m_pMultiplier->Write(multiplier);
    m_pDivider->Write(divider);
}

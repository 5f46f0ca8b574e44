#include "engine/blocks/generic/GenRxResets.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"

CSonetReset::CSonetReset(CBoolParameter* sonetMode) : CResetFunc(sonetMode->getManager()), m_pSonetMode(sonetMode) {}

void CSonetReset::Reset(uint8_t group)
{
    if (g_PlatformConfig.m_hasSonetOnly)
        m_pSonetMode->WriteCalc(true, group);
}

CHiRateReset::CHiRateReset(CEnumParameter* hiRate) : CResetFunc(hiRate->getManager()), m_pHiRate(hiRate) {}

void CHiRateReset::Reset(uint8_t group)
{
    if (g_PlatformConfig.m_hasSonetOnly)
        m_pHiRate->Write(HI_1M5, group);
}

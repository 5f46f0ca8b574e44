#include "engine/blocks/generic/ThruModeInputs.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

CThruModeInputs::CThruModeInputs(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                                 CEnumParameter* rxVcType, CBoolParameter* rxBulk)
    : m_pRxLine(rxLine), m_pRxSdhRate(rxSdhRate), m_pAuTypeInt(auTypeInt), m_pRxVcType(rxVcType), m_pRxBulk(rxBulk)
{
}

std::vector<CParameter*> CThruModeInputs::Parameters() const
{
    return {m_pRxLine, m_pRxSdhRate, m_pAuTypeInt, m_pRxVcType, m_pRxBulk};
}

bool CThruModeInputs::RxSdh(uint8_t group) const
{
    return m_pRxLine->ReadNew(group) == LINE_SDH;
}

int CThruModeInputs::DropConditions(uint8_t group) const
{
    return (m_pRxSdhRate->ReadNew(group) == SDH_STM16 ? 1 : 0) + (m_pAuTypeInt->ReadNew(group) == AU_TYPE_AU3 ? 1 : 0) +
           (m_pRxVcType->ReadNew(group) == VC_VC3 ? 1 : 0) + (m_pRxBulk->ReadNew(group) ? 1 : 0);
}

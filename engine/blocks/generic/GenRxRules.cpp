#include "engine/blocks/generic/GenRxRules.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

CSdhRateRule::CSdhRateRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* otnRate)
    : CRule("Invalid AU/VC Rate combination"), m_pLine(line), m_pSdhRate(sdhRate), m_pOtnRate(otnRate),
      m_registration(this, {line, sdhRate, otnRate})
{
}

bool CSdhRateRule::Vote(uint8_t group)
{
    if (m_pLine->ReadNew(group) != LINE_OTN)
        return true;
    return m_pSdhRate->ReadNew(group) == SDH_STM16 || m_pOtnRate->ReadNew(group) != OTN_RATE_OTU1;
}

CPortTypeRule::CPortTypeRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType)
    : CRule("Invalid Port Type"), m_pLine(line), m_pSdhRate(sdhRate), m_pPortType(portType),
      m_registration(this, {line, sdhRate, portType})
{
}

bool CPortTypeRule::Vote(uint8_t group)
{
    const int32_t line = m_pLine->ReadNew(group);
    if (m_pPortType->ReadNew(group) != PORT_EL)
        return line != LINE_PDH;
    if (line == LINE_PDH)
        return true;
    const int32_t rate = m_pSdhRate->ReadNew(group);
    return line == LINE_SDH && (rate == SDH_STM1 || rate == SDH_STM0);
}

CLoRateRule::CLoRateRule(CEnumParameter* hiRate, CBoolParameter* quickTest, CEnumParameter* loRate)
    : CRule("Invalid High/Low Rate combination"), m_pHiRate(hiRate), m_pQuickTest(quickTest), m_pLoRate(loRate),
      m_registration(this, {hiRate, quickTest, loRate})
{
}

bool CLoRateRule::Vote(uint8_t group)
{
    const int32_t lo = m_pLoRate->ReadNew(group);
    const bool channel = !m_pQuickTest->ReadNew(group) && (lo == LO_56K || lo == LO_64K);
    switch (m_pHiRate->ReadNew(group)) {
    case HI_2M: return lo == LO_64K || lo == LO_2M;
    case HI_34M: return lo == LO_64K || lo == LO_2M || lo == LO_34M || lo == LO_8M;
    case HI_140M: return lo == LO_140M;
    case HI_1M5: return lo == LO_1M5 || channel;
    case HI_45M: return lo == LO_1M5 || lo == LO_45M || channel;
    case HI_8M: return lo == LO_64K || lo == LO_2M || lo == LO_8M;
    default: return false;
    }
}

CAuRule::CAuRule(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CEnumParameter* auTypeInt,
                 CEnumParameter* vcType)
    : CRule("Invalid AU/VC Rate combination"), m_pContainsSdh(containsSdh), m_pSonetMode(sonetMode),
      m_pAuTypeInt(auTypeInt), m_pVcType(vcType), m_registration(this, {containsSdh, sonetMode, auTypeInt, vcType})
{
}

bool CAuRule::Vote(uint8_t group)
{
    if (!m_pContainsSdh->ReadNew(group))
        return true;
    const bool sonet = m_pSonetMode->ReadNew(group);
    const int32_t vc = m_pVcType->ReadNew(group);
    switch (m_pAuTypeInt->ReadNew(group)) {
    case AU_TYPE_AU3: return !(vc == VC_VC4 || vc == VC_VC4_4C || vc == VC_VC4_16C || (sonet && vc == VC_TU12_VC11));
    case AU_TYPE_AU4:
        if (sonet)
            return vc > VC_VC3;
        return vc != VC_TU11_VC11 && vc != VC_TU12_VC11;
    default: return true;
    }
}

CVcRule::CVcRule(CBoolParameter* containsSdh, CEnumParameter* auTypeInt, CEnumParameter* vcType)
    : CRule("Invalid VC/AU Rate combination"), m_pContainsSdh(containsSdh), m_pAuTypeInt(auTypeInt), m_pVcType(vcType),
      m_registration(this, {containsSdh, auTypeInt, vcType})
{
}

bool CVcRule::Vote(uint8_t group)
{
    if (!m_pContainsSdh->ReadNew(group))
        return true;
    const int32_t vc = m_pVcType->ReadNew(group);
    switch (m_pAuTypeInt->ReadNew(group)) {
    case AU_TYPE_AU3: return !(vc == VC_TU12_VC11 || vc == VC_VC4 || vc == VC_VC4_4C || vc == VC_VC4_16C);
    case AU_TYPE_AU4: return vc != VC_TU11_VC11 && vc != VC_TU12_VC11;
    default: return true;
    }
}

CConcatRule::CConcatRule(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* vcType)
    : CRule("Invalid SDH/VC Rate combination"), m_pContainsSdh(containsSdh), m_pSdhRate(sdhRate), m_pVcType(vcType),
      m_registration(this, {containsSdh, sdhRate, vcType})
{
}

bool CConcatRule::Vote(uint8_t group)
{
    if (!m_pContainsSdh->ReadNew(group))
        return true;
    const int32_t vc = m_pVcType->ReadNew(group);
    switch (m_pSdhRate->ReadNew(group)) {
    case SDH_STM1: return vc != VC_VC4_4C && vc != VC_VC4_16C;
    case SDH_STM4: return vc != VC_VC4_16C;
    case SDH_STM0: return vc != VC_VC4 && vc != VC_VC4_4C && vc != VC_VC4_16C;
    default: return true;
    }
}

CHiRateRule::CHiRateRule(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType,
                         CEnumParameter* hiRate)
    : CRule("Invalid High Rate/VC combination"), m_pContainsSdh(containsSdh), m_pBulk(bulk), m_pVcType(vcType),
      m_pHiRate(hiRate), m_registration(this, {containsSdh, bulk, vcType, hiRate})
{
}

bool CHiRateRule::Vote(uint8_t group)
{
    if (!m_pContainsSdh->ReadNew(group) || m_pBulk->ReadNew(group))
        return true;
    const int32_t hi = m_pHiRate->ReadNew(group);
    switch (m_pVcType->ReadNew(group)) {
    case VC_TU11_VC11:
    case VC_TU12_VC11: return hi == HI_1M5;
    case VC_VC12: return hi == HI_2M;
    case VC_VC3: return hi == HI_34M || hi == HI_45M;
    case VC_VC4: return hi == HI_140M;
    default: return false;  // concatenated containers must be bulk
    }
}

CBalancedRule::CBalancedRule(CBoolParameter* pdhLine, CBoolParameter* balanced, CEnumParameter* hiRate)
    : CRule("Balanced not available in this PDH mode"), m_pPdhLine(pdhLine), m_pBalanced(balanced), m_pHiRate(hiRate),
      m_registration(this, {pdhLine, balanced, hiRate})
{
}

bool CBalancedRule::Vote(uint8_t group)
{
    const bool balanced = m_pBalanced->ReadNew(group);
    if (!m_pPdhLine->ReadNew(group))
        return !balanced;
    switch (m_pHiRate->ReadNew(group)) {
    case HI_2M: return true;
    case HI_1M5: return balanced;
    default: return !balanced;
    }
}

CTxBalancedRule::CTxBalancedRule(CBoolParameter* flag, CBoolParameter* pdhLine, CBoolParameter* balanced,
                                 CEnumParameter* hiRate)
    : CBalancedRule(pdhLine, balanced, hiRate), m_pFlag(flag), m_registration(this, {flag})
{
}

bool CTxBalancedRule::Vote(uint8_t group)
{
    return m_pFlag->ReadNew(group) || CBalancedRule::Vote(group);
}

CSonetRule::CSonetRule(CEnumParameter* operatingMode, CBoolParameter* sonetMode)
    : CRule("Operating mode only supports SONET"), m_pOperatingMode(operatingMode), m_pSonetMode(sonetMode),
      m_registration(this, {operatingMode, sonetMode})
{
}

bool CSonetRule::Vote(uint8_t group)
{
    return m_pSonetMode->ReadNew(group) || m_pOperatingMode->ReadNew(group) == WEXA_NORMAL;
}

CJitterValidRule::CJitterValidRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* hiRate,
                                   CEnumParameter* portType)
    : CRule("Invalid setup when in jitter mode"), m_pLine(line), m_pSdhRate(sdhRate), m_pHiRate(hiRate),
      m_pPortType(portType), m_registration(this, {line, sdhRate, hiRate, portType})
{
}

bool CJitterValidRule::Vote(uint8_t group)
{
    switch (m_pLine->ReadNew(group)) {
    case LINE_SDH: return m_pSdhRate->ReadNew(group) == SDH_STM1 && m_pPortType->ReadNew(group) == PORT_OPT;
    case LINE_OTN: return false;
    case LINE_PDH: {
        const int32_t hi = m_pHiRate->ReadNew(group);
        return hi != HI_140M && hi != HI_8M;
    }
    default: return true;
    }
}

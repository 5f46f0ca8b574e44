/*
 * Decides which transmit clock sources are permitted and when the laser must be off. The clock
 * rule and the clock auto ask the same CSdhClockInputs, so a source that the rule refuses is also
 * one that the auto moves away from in normal mode. Both judge the inputs by their pending values
 * for the group.
 */
#include "engine/blocks/section/SohTxClock.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"

CSdhClockInputs::CSdhClockInputs(CBoolParameter* rxSdhLine, CEnumParameter* rxRate, CEnumParameter* txRate,
                                 CEnumParameter* rxVcType, CEnumParameter* txVcType, CBoolParameter* quickBert)
    : m_pRxSdhLine(rxSdhLine), m_pRxRate(rxRate), m_pTxRate(txRate), m_pRxVcType(rxVcType), m_pTxVcType(txVcType),
      m_pQuickBert(quickBert)
{
}

std::vector<CParameter*> CSdhClockInputs::With(std::initializer_list<CParameter*> others) const
{
    std::vector<CParameter*> parameters = {m_pRxSdhLine, m_pRxRate, m_pTxRate, m_pRxVcType, m_pTxVcType, m_pQuickBert};
    parameters.insert(parameters.end(), others);
    return parameters;
}

// An STM-4 receiver with an STM-16 transmitter gives false, and so does a receiver that is not
// SDH, whatever the rates.
bool CSdhClockInputs::RxAllowed(uint8_t group) const
{
    return m_pRxSdhLine->ReadNew(group) && m_pRxRate->ReadNew(group) == m_pTxRate->ReadNew(group);
}

bool CSdhClockInputs::ExtOrOffAllowed(uint8_t group) const
{
    return !(m_pRxSdhLine->ReadNew(group) && m_pQuickBert->ReadNew(group));
}

// Members are initialised in the order of their declaration, so m_inputs must stay declared before
// m_registration, which calls With() on it.
CSdhClockRule::CSdhClockRule(CBoolParameter* rxSdhLine, CEnumParameter* rxRate, CEnumParameter* txRate,
                             CEnumParameter* rxVcType, CEnumParameter* txVcType, CBoolParameter* quickBert,
                             CEnumParameter* clkSrc)
    : CRule("Invalid clock when Rx is PDH"), m_inputs(rxSdhLine, rxRate, txRate, rxVcType, txVcType, quickBert),
      m_pClkSrc(clkSrc), m_registration(this, m_inputs.With({clkSrc}))
{
}

bool CSdhClockRule::Vote(uint8_t group)
{
    const int32_t source = m_pClkSrc->ReadNew(group);
    if (source == CLK_SRC_RX && !m_inputs.RxAllowed(group))
        return false;
    if ((source == CLK_SRC_EXT || source == CLK_SRC_OFF) && !m_inputs.ExtOrOffAllowed(group))
        return false;
    // INT and SYS:1PPS get here without a check; this rule does not limit them.
    return true;
}

CSdhClockAuto::CSdhClockAuto(CBoolParameter* notNormalMode, CBoolParameter* rxSdhLine, CEnumParameter* rxRate,
                             CEnumParameter* txRate, CEnumParameter* rxVcType, CEnumParameter* txVcType,
                             CBoolParameter* quickBert, CEnumParameter* clkSrc)
    : CAuto(clkSrc), m_pNotNormalMode(notNormalMode),
      m_inputs(rxSdhLine, rxRate, txRate, rxVcType, txVcType, quickBert), m_pClkSrc(clkSrc),
      m_registration(this, m_inputs.With({notNormalMode}))
{
}

void CSdhClockAuto::Calculate(uint8_t group)
{
    int32_t source = m_pClkSrc->Read(group);
    // The thru mode is tested first and sets RX without asking RxAllowed. Otherwise, if the source
    // is RX and the receiver goes from STM-4 to STM-1 under an STM-4 transmitter, it becomes INT.
    // A source that is still allowed is written back as it was.
    if (m_pNotNormalMode->ReadNew(group))
        source = CLK_SRC_RX;
    else if (source == CLK_SRC_RX && !m_inputs.RxAllowed(group))
        source = CLK_SRC_INT;
    else if ((source == CLK_SRC_EXT || source == CLK_SRC_OFF) && !m_inputs.ExtOrOffAllowed(group))
        source = CLK_SRC_INT;
    m_pClkSrc->WriteCalc(source, group);
}

CLaserAuto::CLaserAuto(CBoolParameter* laser, CEnumParameter* portType)
    : CAuto(laser), m_pLaser(laser), m_pPortType(portType), m_registration(this, {portType})
{
}

void CLaserAuto::Calculate(uint8_t group)
{
    // For a port other than PORT_EL the laser's own value is written back, so this auto can turn
    // it off but not on.
    m_pLaser->WriteCalc(m_pPortType->ReadNew(group) == PORT_EL ? false : m_pLaser->Read(group), group);
}

CSystem1ppsClkSrcRule::CSystem1ppsClkSrcRule(CEnumParameter* clkSrc, const int32_t* list)
    : CInvalidEnumRule("Clock source requires GPS or Atomic Clock", clkSrc, list)
{
}

bool CSystem1ppsClkSrcRule::Vote(uint8_t group)
{
    // With the platform flag set, the list is not consulted at all.
    return g_PlatformConfig.m_hasSys1pps || CInvalidEnumRule::Vote(group);
}

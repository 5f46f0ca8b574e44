/*
 * Judges pending clock settings: a Vote of false refuses the change. CWexaClockRule tests its own
 * quick-test condition and then defers to CGenClockRule, so both must hold.
 */
#include "engine/blocks/generic/TxClockRules.h"

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

CGenClockRule::CGenClockRule(CBoolParameter* txLine, CBoolParameter* rxLine, CEnumParameter* clkSrc)
    : CRule("Invalid clock when Rx is PDH"), m_pTxLine(txLine), m_pRxLine(rxLine), m_pClkSrc(clkSrc),
      m_registration(this, {txLine, rxLine, clkSrc})
{
}

bool CGenClockRule::Vote(uint8_t group)
{
    // With both flags set every source passes; with either one clear, only RX is refused.
    if (m_pTxLine->ReadNew(group) && m_pRxLine->ReadNew(group))
        return true;
    return m_pClkSrc->ReadNew(group) != CLK_SRC_RX;
}

CWexaClockRule::CWexaClockRule(CBoolParameter* txLine, CBoolParameter* rxLine, CBoolParameter* quick,
                               CEnumParameter* clkSrc)
    : CGenClockRule(txLine, rxLine, clkSrc), m_pQuick(quick), m_registration(this, {quick})
{
}

bool CWexaClockRule::Vote(uint8_t group)
{
    // For example, EXT in the quick test is refused here even when both line flags are set, which
    // the base rule would accept.
    const int32_t source = m_pClkSrc->ReadNew(group);
    if (m_pQuick->ReadNew(group) && (source == CLK_SRC_EXT || source == CLK_SRC_OFF))
        return false;
    return CGenClockRule::Vote(group);
}

CExtClkTypeRule::CExtClkTypeRule(CBoolParameter* clkSrcExt, CEnumParameter* extPort, CEnumParameter* ext)
    : CRule("Invalid Port Ext clock combination"), m_pClkSrcExt(clkSrcExt), m_pExtPort(extPort), m_pExt(ext),
      m_registration(this, {clkSrcExt, extPort, ext})
{
}

bool CExtClkTypeRule::Vote(uint8_t group)
{
    // All three conditions must meet for a refusal: 1M5:DATA on UNBAL passes as long as the
    // external clock is not selected.
    return !(m_pClkSrcExt->ReadNew(group) && m_pExtPort->ReadNew(group) == CLK_PORT_UNBAL &&
             m_pExt->ReadNew(group) == CLK_EXT_1M5_DATA);
}

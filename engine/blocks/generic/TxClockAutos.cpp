/*
 * Recalculates a clock setting when one of its inputs changes. Each Calculate takes the output's
 * committed value, replaces it if the new inputs do not allow it, and writes the outcome back even
 * when nothing had to change. CWexaClockAuto settles its quick-test case first and leaves the rest
 * to CGenClockAuto.
 */
#include "engine/blocks/generic/TxClockAutos.h"

#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

CGenClockAuto::CGenClockAuto(CBoolParameter* txLine, CBoolParameter* rxLine, CEnumParameter* clkSrc)
    : CAuto(clkSrc), m_pTxLine(txLine), m_pRxLine(rxLine), m_pClkSrc(clkSrc), m_registration(this, {txLine, rxLine})
{
}

void CGenClockAuto::Calculate(uint8_t group)
{
    // Starting from the committed value lets a fallback undo itself: if RX became INT and the line
    // flag returns before the commit, the next run yields RX again.
    int32_t source = m_pClkSrc->Read(group);
    if (source == CLK_SRC_RX && !(m_pTxLine->ReadNew(group) && m_pRxLine->ReadNew(group)))
        source = CLK_SRC_INT;
    m_pClkSrc->WriteCalc(source, group);
}

// The base class has already registered on the two line flags, so only the quick flag is added
// here.
CWexaClockAuto::CWexaClockAuto(CBoolParameter* txLine, CBoolParameter* rxLine, CBoolParameter* quick,
                               CEnumParameter* clkSrc)
    : CGenClockAuto(txLine, rxLine, clkSrc), m_pQuick(quick), m_registration(this, {quick})
{
}

void CWexaClockAuto::Calculate(uint8_t group)
{
    const int32_t source = m_pClkSrc->Read(group);
    if (m_pQuick->ReadNew(group) && (source == CLK_SRC_EXT || source == CLK_SRC_OFF))
        m_pClkSrc->WriteCalc(CLK_SRC_INT, group);
    else
        CGenClockAuto::Calculate(group);
}

CExtClkTypeAuto::CExtClkTypeAuto(CBoolParameter* clkSrcExt, CEnumParameter* extPort, CEnumParameter* ext)
    : CAuto(ext), m_pClkSrcExt(clkSrcExt), m_pExtPort(extPort), m_pExt(ext), m_registration(this, {clkSrcExt, extPort})
{
}

void CExtClkTypeAuto::Calculate(uint8_t group)
{
    int32_t type = m_pExt->Read(group);
    const int32_t port = m_pExtPort->ReadNew(group);
    // Stricter than CExtClkTypeRule, which still accepts other types on these ports; a change of
    // the type alone does not run this auto.
    if (m_pClkSrcExt->ReadNew(group) && (port == CLK_PORT_UNBAL || port == CLK_PORT_BAL))
        type = CLK_EXT_2M_DATA;
    m_pExt->WriteCalc(type, group);
}

CExtClkAuto::CExtClkAuto(CBoolParameter* clkSrcExt, CEnumParameter* ext)
    : CAuto(ext), m_pClkSrcExt(clkSrcExt), m_pExt(ext), m_registration(this, {clkSrcExt})
{
}

void CExtClkAuto::Calculate(uint8_t group)
{
    int32_t type = m_pExt->Read(group);
    if (m_pClkSrcExt->ReadNew(group)) {
        if (type == CLK_EXT_1M5_DATA)
            type = CLK_EXT_1M5;
        else if (type == CLK_EXT_2M_DATA)
            type = CLK_EXT_2M;
    }
    m_pExt->WriteCalc(type, group);
}

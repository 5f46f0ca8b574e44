#include "engine/blocks/generic/GenTxRules.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

CTickSrcRule::CTickSrcRule(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate,
                           CEnumParameter* txSdhRate, CEnumParameter* rxHiRate, CEnumParameter* txHiRate,
                           CBoolParameter* clkSrcInt, CBoolParameter* clkSrcOffPdh, CEnumParameter* tickSrc)
    : CRule("Invalid Tick clock when RX/TX don't match"),
      m_inputs(rxLine, txLine, rxSdhRate, txSdhRate, rxHiRate, txHiRate, clkSrcInt, clkSrcOffPdh), m_pTickSrc(tickSrc),
      m_registration(this, m_inputs.Parameters())
{
    m_registration.Add(tickSrc);
}

bool CTickSrcRule::Vote(uint8_t group)
{
    const int32_t clock = m_pTickSrc->ReadNew(group);
    if (clock == MEAS_CLK_INT)
        return true;
    if (m_inputs.LinesDiffer(group))
        return false;
    const bool mismatch = m_inputs.RatesDiffer(group);
    if (m_inputs.ClkSrcOffPdh(group))
        return false;
    if (clock == MEAS_CLK_EXT && !m_inputs.ClkSrcInt(group))
        return false;
    if (clock == MEAS_CLK_TX && m_inputs.ClkSrcInt(group))
        return false;
    return !mismatch;
}

CThruModeRule::CThruModeRule(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                             CEnumParameter* rxVcType, CBoolParameter* rxBulk, CEnumParameter* throughMode)
    : CRule("Through mode not valid in this mode"), m_inputs(rxLine, rxSdhRate, auTypeInt, rxVcType, rxBulk),
      m_pThroughMode(throughMode), m_registration(this, m_inputs.Parameters())
{
    m_registration.Add(throughMode);
}

bool CThruModeRule::Vote(uint8_t group)
{
    const int32_t mode = m_pThroughMode->ReadNew(group);
    if (!m_inputs.RxSdh(group))
        return mode == THRU_NORM;
    return m_inputs.DropConditions(group) == 4 || mode != THRU_DROP;
}

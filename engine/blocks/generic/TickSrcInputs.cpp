/*
 * Compares the pending receiver and transmitter settings for the measurement clock, through eight
 * borrowed parameter pointers and with no state of its own. A client registers on what
 * Parameters() returns; each query then reads the new values afresh for the group it is given.
 */
#include "engine/blocks/generic/TickSrcInputs.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

CTickSrcInputs::CTickSrcInputs(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate,
                               CEnumParameter* txSdhRate, CEnumParameter* rxHiRate, CEnumParameter* txHiRate,
                               CBoolParameter* clkSrcInt, CBoolParameter* clkSrcOffPdh)
    : m_pRxLine(rxLine), m_pTxLine(txLine), m_pRxSdhRate(rxSdhRate), m_pTxSdhRate(txSdhRate), m_pRxHiRate(rxHiRate),
      m_pTxHiRate(txHiRate), m_pClkSrcInt(clkSrcInt), m_pClkSrcOffPdh(clkSrcOffPdh)
{
}

std::vector<CParameter*> CTickSrcInputs::Parameters() const
{
    return {m_pRxLine, m_pTxLine, m_pRxSdhRate, m_pTxSdhRate, m_pRxHiRate, m_pTxHiRate, m_pClkSrcInt, m_pClkSrcOffPdh};
}

bool CTickSrcInputs::LinesDiffer(uint8_t group) const
{
    return m_pRxLine->ReadNew(group) != m_pTxLine->ReadNew(group);
}

bool CTickSrcInputs::RatesDiffer(uint8_t group) const
{
    // The transmitter's line alone picks the pair to compare, so the answer is meaningful only
    // once LinesDiffer is false: with PDH sent and SDH received, the high rates would still be
    // compared.
    switch (m_pTxLine->ReadNew(group)) {
    case LINE_PDH: return m_pRxHiRate->ReadNew(group) != m_pTxHiRate->ReadNew(group);
    case LINE_SDH: return m_pRxSdhRate->ReadNew(group) != m_pTxSdhRate->ReadNew(group);
    default: return false;
    }
}

bool CTickSrcInputs::ClkSrcInt(uint8_t group) const
{
    return m_pClkSrcInt->ReadNew(group);
}

bool CTickSrcInputs::ClkSrcOffPdh(uint8_t group) const
{
    return m_pClkSrcOffPdh->ReadNew(group);
}

/*
 * Works out two generator bits from the committed pattern, rates and framing, and writes both
 * through their drivers. The pattern alone decides whether alignment makes sense; the framing then
 * decides whether there is a frame to align to.
 */
#include "engine/blocks/bert/PattAlignExecutable.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CPattAlignExecutable::CPattAlignExecutable(CEnumParameter* pattern, CUint8Parameter* dwordBits,
                                           CBoolParameter* ds1Framed, CEnumParameter* loRate, CBoolParameter* e1Framed,
                                           CUint8Driver* align, CUint8Driver* byteAlign)
    : m_pPattern(pattern), m_pDwordBits(dwordBits), m_pDs1Framed(ds1Framed), m_pLoRate(loRate), m_pE1Framed(e1Framed),
      m_pAlign(align), m_pByteAlign(byteAlign), m_registration(this, {pattern, dwordBits, ds1Framed, loRate, e1Framed})
{
}

bool CPattAlignExecutable::Execute()
{
    const bool ds1Framed = m_pDs1Framed->Read(0);
    const bool ds1Payload = ds1Framed && m_pLoRate->Read(0) == LO_1M5;
    const bool framed = ds1Framed || m_pE1Framed->Read(0);
    const int32_t pattern = m_pPattern->Read(0);
    bool align = false;
    switch (pattern) {
    case PATT_3IN24:
    case PATT_DALY:
    case PATT_1IN8:
    case PATT_2IN8:
    case PATT_NET55:
    case PATT_OCT55: align = true; break;
    // The mask keeps the remainder by eight: a 16-bit word gives 0 and aligns, a 20-bit word gives
    // 4 and does not.
    case PATT_DWORD: align = (m_pDwordBits->Read(0) & 7u) == 0; break;
    default: align = pattern >= PATT_DWORD32_1 && pattern <= PATT_DWORD32_10; break;
    }
    m_pAlign->Set(align && framed);
    // The framing needs no second test here, because ds1Payload already includes ds1Framed.
    m_pByteAlign->Set(pattern == PATT_3IN24 && ds1Payload);
    return true;
}

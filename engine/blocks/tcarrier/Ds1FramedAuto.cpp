#include "engine/blocks/tcarrier/Ds1FramedAuto.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/core/Parameter.h"

CDs1FramedAuto::CDs1FramedAuto(CEnumParameter* lowRate, CBoolParameter* contains1m5, CEnumParameter* framing)
    : CAuto(framing), m_pLowRate(lowRate), m_pContains1m5(contains1m5), m_registration(this, {lowRate, contains1m5})
{
}

void CDs1FramedAuto::Calculate(uint8_t group)
{
    auto* framing = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = framing->Read(group);
    const int32_t lowRate = m_pLowRate->ReadNew(group);
    if ((lowRate == LO_56K || lowRate == LO_64K) && m_pContains1m5->ReadNew(group) && value == DS1_UNFRAM)
        value = DS1_SF;
    framing->WriteCalc(value, group);
}

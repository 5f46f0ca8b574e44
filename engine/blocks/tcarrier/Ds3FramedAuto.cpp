#include "engine/blocks/tcarrier/Ds3FramedAuto.h"

#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/core/Parameter.h"

CDs3FramedAuto::CDs3FramedAuto(CBoolParameter* contains1m5, CBoolParameter* contains45m, CEnumParameter* framing)
    : CAuto(framing), m_pContains1m5(contains1m5), m_pContains45m(contains45m),
      m_registration(this, {contains1m5, contains45m})
{
}

void CDs3FramedAuto::Calculate(uint8_t group)
{
    auto* framing = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = framing->Read(group);
    if (m_pContains1m5->ReadNew(group) && m_pContains45m->ReadNew(group) && value == DS3_UNFRAM)
        value = DS3_M13;
    framing->WriteCalc(value, group);
}

#include "engine/blocks/tcarrier/Ds2FramedAuto.h"

#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/core/Parameter.h"

CDs2FramedAuto::CDs2FramedAuto(CBoolParameter* contains1m5, CBoolParameter* contains6m, CEnumParameter* framing)
    : CAuto(framing), m_pContains1m5(contains1m5), m_pContains6m(contains6m),
      m_registration(this, {contains1m5, contains6m})
{
}

void CDs2FramedAuto::Calculate(uint8_t group)
{
    auto* framing = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = framing->Read(group);
    if (m_pContains1m5->ReadNew(group) && m_pContains6m->ReadNew(group) && value == DS2_UNFRAM)
        value = DS2_FRAM;
    framing->WriteCalc(value, group);
}

#include "engine/blocks/ecarrier/E1FramedAuto.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"

CE1FramedAuto::CE1FramedAuto(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing)
    : CAuto(framing), m_pContains64k(contains64k), m_pContains2m(contains2m),
      m_registration(this, {contains64k, contains2m})
{
}

void CE1FramedAuto::Calculate(uint8_t group)
{
    auto* framing = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = framing->Read(group);
    if (m_pContains64k->ReadNew(group) && m_pContains2m->ReadNew(group) && value == E1_UNFRAM)
        value = E1_PCM31;
    framing->WriteCalc(value, group);
}

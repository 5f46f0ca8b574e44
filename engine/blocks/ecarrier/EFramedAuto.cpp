#include "engine/blocks/ecarrier/EFramedAuto.h"

#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/core/Parameter.h"

CEFramedAuto::CEFramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing)
    : CAuto(framing), m_pLower(lower), m_pOwn(own), m_registration(this, {lower, own})
{
}

void CEFramedAuto::Calculate(uint8_t group)
{
    auto* framing = static_cast<CEnumParameter*>(m_pOutput);
    int32_t value = framing->Read(group);
    if (m_pLower->ReadNew(group) && m_pOwn->ReadNew(group) && value == FRAMED_UNFRAM)
        value = FRAMED_G751;
    framing->WriteCalc(value, group);
}

CE4FramedAuto::CE4FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing)
    : CEFramedAuto(lower, own, framing)
{
}

CE3FramedAuto::CE3FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing)
    : CEFramedAuto(lower, own, framing)
{
}

CE2FramedAuto::CE2FramedAuto(CBoolParameter* lower, CBoolParameter* own, CEnumParameter* framing)
    : CEFramedAuto(lower, own, framing)
{
}

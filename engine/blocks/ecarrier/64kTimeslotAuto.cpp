#include "engine/blocks/ecarrier/64kTimeslotAuto.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"

namespace {

// Timeslot 1 alone.
constexpr uint32_t kFirstPayloadTimeslot = 1u << 1;

}  // namespace

C64kTimeslotAuto::C64kTimeslotAuto(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing,
                                   CUint32Parameter* mask)
    : CAuto(mask), m_pContains64k(contains64k), m_pContains2m(contains2m), m_pFraming(framing),
      m_registration(this, {contains64k, contains2m, framing})
{
}

void C64kTimeslotAuto::Calculate(uint8_t group)
{
    auto* mask = static_cast<CUint32Parameter*>(m_pOutput);
    uint32_t value = mask->Read(group);
    if (m_pContains64k->ReadNew(group) && m_pContains2m->ReadNew(group))
        value &= ~E1ReservedTimeslots(m_pFraming->ReadNew(group));
    if (value == 0)
        value = kFirstPayloadTimeslot;
    mask->WriteCalc(value, group);
}

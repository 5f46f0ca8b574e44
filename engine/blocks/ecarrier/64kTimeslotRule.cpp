#include "engine/blocks/ecarrier/64kTimeslotRule.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/Parameter.h"

C64kTimeslotRule::C64kTimeslotRule(CBoolParameter* contains64k, CBoolParameter* contains2m, CEnumParameter* framing,
                                   CUint32Parameter* mask)
    : CRule("Invalid 64k Timeslot configuration"), m_pContains64k(contains64k), m_pContains2m(contains2m),
      m_pFraming(framing), m_pMask(mask), m_registration(this, {contains64k, contains2m, framing, mask})
{
}

bool C64kTimeslotRule::Vote(uint8_t group)
{
    if (!m_pContains64k->ReadNew(group) || !m_pContains2m->ReadNew(group))
        return true;
    return (m_pMask->ReadNew(group) & E1ReservedTimeslots(m_pFraming->ReadNew(group))) == 0;
}

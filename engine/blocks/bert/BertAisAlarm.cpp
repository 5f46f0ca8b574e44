#include "engine/blocks/bert/BertAisAlarm.h"

#include "engine/blocks/bert/PattExecutable.h"

CBertAisAlarm::CBertAisAlarm(CPattExecutable* generator)
    : CAlarmIndicator(generator, kDs1EmulAisAlarm), m_pGenerator(generator)
{
}

void CBertAisAlarm::Inject(bool on)
{
    m_bOn = on;
    m_pGenerator->Execute();
    m_pGenerator->SendNow();
}

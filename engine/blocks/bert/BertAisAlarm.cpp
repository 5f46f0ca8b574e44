/*
 * Inject switches the indicator through the base class first and only then has the generator send.
 */
#include "engine/blocks/bert/BertAisAlarm.h"

#include "engine/blocks/bert/PattExecutable.h"

CBertAisAlarm::CBertAisAlarm(CDs1EmulEval* emulation, CPattExecutable* generator)
    : CDs1EmulAisAlarm(emulation, generator), m_pGenerator(generator)
{
}

void CBertAisAlarm::Inject(bool on)
{
    CDs1EmulAisAlarm::Inject(on);
    m_pGenerator->SendNow();
}

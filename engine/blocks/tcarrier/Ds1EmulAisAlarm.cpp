#include "engine/blocks/tcarrier/Ds1EmulAisAlarm.h"

#include "engine/blocks/tcarrier/Ds1EmulEval.h"
#include "engine/core/WithAlarmsExecutables.h"

CDs1EmulAisAlarm::CDs1EmulAisAlarm(CDs1EmulEval* emulation, CExecWithAlarmsExecutable* executable)
    : CAlarmIndicator(executable, kAlarmId), m_pEmulation(emulation)
{
    if (m_pEmulation)
        m_pEmulation->RegisterAisAlarm(this);
}

CDs1EmulAisAlarm::~CDs1EmulAisAlarm()
{
    if (m_pEmulation)
        m_pEmulation->UnregisterAisAlarm(this);
}

void CDs1EmulAisAlarm::Inject(bool on)
{
    m_bOn.store(on);
    m_pOwner->Execute();
}

#include "engine/measure/TriggerManager.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/Trigger.h"

void CTriggerManager::Register(CTrigger* trigger)
{
    COSMutexGuard guard(m_mutex);
    m_triggers.push_back(trigger);
}

void CTriggerManager::Unregister(CTrigger* trigger)
{
    COSMutexGuard guard(m_mutex);
    EraseAll(m_triggers, trigger);
}

void CTriggerManager::Trigger()
{
    COSMutexGuard guard(m_mutex);
    for (CTrigger* trigger : m_triggers)
        trigger->Trigger();
}

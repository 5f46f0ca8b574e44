#include "engine/measure/TriggerManager.h"

#include <algorithm>

#include "engine/measure/Trigger.h"

void CTriggerManager::Register(CTrigger* trigger)
{
    COSMutexGuard guard(m_mutex);
    m_triggers.push_back(trigger);
}

void CTriggerManager::Unregister(CTrigger* trigger)
{
    COSMutexGuard guard(m_mutex);
    m_triggers.erase(std::remove(m_triggers.begin(), m_triggers.end(), trigger), m_triggers.end());
}

void CTriggerManager::Trigger()
{
    COSMutexGuard guard(m_mutex);
    for (CTrigger* trigger : m_triggers)
        trigger->Trigger();
}

#include "engine/measure/TriggerManager.h"

#include <algorithm>

#include "engine/measure/Trigger.h"

void CTriggerManager::Register(CTrigger* trigger)
{
    m_mutex.Wait();
    m_triggers.push_back(trigger);
    m_mutex.Release();
}

void CTriggerManager::Unregister(CTrigger* trigger)
{
    m_mutex.Wait();
    m_triggers.erase(std::remove(m_triggers.begin(), m_triggers.end(), trigger), m_triggers.end());
    m_mutex.Release();
}

void CTriggerManager::Trigger()
{
    m_mutex.Wait();
    for (CTrigger* trigger : m_triggers)
        trigger->Trigger();
    m_mutex.Release();
}

#include "engine/measure/TriggerManager.h"

void CTriggerManager::Trigger()
{
    m_mutex.Wait();
    m_mutex.Release();
}

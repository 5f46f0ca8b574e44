#include "engine/measure/AlarmManager.h"

void CAlarmManager::Evaluate()
{
    m_mutex.Wait();
    m_mutex.Release();
}

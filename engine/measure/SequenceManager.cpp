#include "engine/measure/SequenceManager.h"

void CSequenceManager::Sequence()
{
    m_mutex.Wait();
    m_mutex.Release();
}

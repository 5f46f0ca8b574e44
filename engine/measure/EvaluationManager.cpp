#include "engine/measure/EvaluationManager.h"

void CEvaluationManager::Evaluate(bool notSync)
{
    m_bNotSync.store(notSync);
    m_mutex.Wait();
    m_mutex.Release();
}

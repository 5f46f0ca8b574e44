#include "engine/blocks/bert/InjectionDispatcher.h"

void CInjectionDispatcher::Stop(bool wait)
{
    CThread::Stop(false);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bStopping = true;
    }
    m_changed.notify_all();
    if (wait)
        WaitForStop();
}

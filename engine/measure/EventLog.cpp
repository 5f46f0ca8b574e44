/*
 * Passes event records from writer to readers through a locked deque of owning pointers. Ownership
 * enters with a successful Add and leaves with getNextEvent; whatever remains is deleted by Clear
 * or the destructor.
 */
#include "engine/measure/EventLog.h"

#include "engine/measure/Event.h"

CEventLog::~CEventLog()
{
    for (CEvent* event : m_events)
        delete event;
}

bool CEventLog::Full() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events.size() >= MAX_EVENTS;
}

bool CEventLog::Add(CEvent* event)
{
    if (event == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_events.size() >= MAX_EVENTS)
        return false;
    m_events.push_back(event);
    return true;
}

CEvent* CEventLog::getNextEvent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_events.empty())
        return nullptr;
    CEvent* event = m_events.front();
    m_events.pop_front();
    return event;
}

uint32_t CEventLog::getNumberEvents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint32_t>(m_events.size());
}

void CEventLog::Clear()
{
    std::deque<CEvent*> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping takes the records out under the mutex; deleting them after its release keeps a
        // writer from waiting on up to 5000 deletions.
        held.swap(m_events);
    }
    for (CEvent* event : held)
        delete event;
}

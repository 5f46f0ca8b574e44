/*
 * Feeds an event store the way a measurement does: the helpers put events into the engine log,
 * then updateData() lets the store fetch them. CSonetMode and CUtcZone swap process-wide state in
 * their constructors and put it back in their destructors, so overlapping instances must end in
 * reverse order of creation.
 */
#include "module-ui/results/events/tests/support/EventsTest.h"

#include "engine/blocks/generic/GenRxParams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

namespace eventstest {

int CCountingEvent::copies = 0;
int CCountingEvent::alive = 0;

void CManualTrigger::begin()
{
    std::lock_guard<COSMutex> hold(m_mutex);
    BeginTest(nullptr, nullptr);
}

CSonetMode::CSonetMode() : m_before(ppParamSonetMode[0])
{
    ppParamSonetMode[0] = &m_flag;
}

CSonetMode::~CSonetMode()
{
    ppParamSonetMode[0] = m_before;
}

void CSonetMode::set(bool on)
{
    m_manager.StartWrite(0);
    m_flag.Write(on, 0);
    // A refused vote returns from set() here, so Execute() is not reached.
    ASSERT_TRUE(m_manager.Vote(0));
    m_manager.Execute(0);
}

time_t utc(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t = {};
    // struct tm counts years from 1900 and months from 0: December 2026 is stored as 126 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

CUtcZone::CUtcZone()
{
    if (const char* tz = std::getenv("TZ")) {
        m_hadTz = true;
        // A copy is kept, since the setenv() below may invalidate the pointer getenv() returned.
        m_tz = tz;
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

CUtcZone::~CUtcZone()
{
    if (m_hadTz)
        setenv("TZ", m_tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void EventsFrame::begin()
{
    m_trigger.begin();
    add({new CEventStartStop(0, 0, true)});
}

void EventsFrame::add(std::initializer_list<CEvent*> events)
{
    for (CEvent* e : events)
        ASSERT_TRUE(m_log.Add(e));
    m_store.updateData();
}

void EventsFrame::addCounts(int count, uint32_t from)
{
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(m_log.Add(new CUint32Event(801, from + 10 * static_cast<uint32_t>(i), 1)));
        // Draining a full log here makes room for the next Add(); add() has no such step, so its
        // whole list must fit.
        if (m_log.Full())
            m_store.updateData();
    }
    m_store.updateData();
}

}  // namespace eventstest

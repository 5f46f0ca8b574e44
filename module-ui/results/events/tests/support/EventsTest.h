#pragma once
// The event log's tests: the framework's test frame on the kit's memory
// screen with the manual clock, an event store of the test's own fed
// through an engine log, the start-time result of the test's own, and TZ=UTC
// so that the clock texts do not depend on the machine.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/Trigger.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/widgets/CEventStore.h"

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>

namespace eventstest {

// The engine clock ticks ten times a second.
constexpr uint32_t kTicksPerHour = 36000;

// A trigger whose measurement start the test makes.
class CManualTrigger : public CTrigger {
public:
    CManualTrigger() : CTrigger(nullptr) {}
    void Trigger() override {}
    bool Execute() override { return true; }
    // The clients' Start, as at a measurement start.
    void begin();
};

// A count event that counts its copies and the copies still alive.
class CCountingEvent : public CUint32Event {
public:
    CCountingEvent(int32_t id, uint32_t time, uint32_t value) : CUint32Event(id, time, value) { ++alive; }
    CCountingEvent(const CCountingEvent& other) : CUint32Event(other) { ++alive; }
    ~CCountingEvent() override { --alive; }
    CEvent* clone() const override
    {
        ++copies;
        return new CCountingEvent(*this);
    }
    static int copies, alive;
};

// An event of which the store can make no copy.
class CNoCopyEvent : public CUint32Event {
public:
    CNoCopyEvent(int32_t id, uint32_t time) : CUint32Event(id, time, 0) {}
    CEvent* clone() const override { return nullptr; }
};

// TZ=UTC while it lives, then the zone as it was.
class CUtcZone {
public:
    CUtcZone();
    ~CUtcZone();
    CUtcZone(const CUtcZone&) = delete;
    CUtcZone& operator=(const CUtcZone&) = delete;

private:
    std::string m_tz;
    bool m_hadTz = false;
};

// Port 0's SONET mode: a flag of the test's own manager while this lives.
class CSonetMode {
public:
    CSonetMode();
    ~CSonetMode();
    CSonetMode(const CSonetMode&) = delete;
    CSonetMode& operator=(const CSonetMode&) = delete;
    void set(bool on);

private:
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CBoolParameter m_flag{&m_manager, nullptr, nullptr, false};
    CBoolParameter* m_before;
};

// Seconds since the epoch of a UTC date and time.
time_t utc(int year, int month, int day, int hour, int minute, int second);

class EventsFrame : public fwtest::FrameTest {
protected:
    // A measurement start: the store emptied, then the start event (id 0, tick 0).
    void begin();
    // Events through the engine log into the store, in batches the log takes.
    void add(std::initializer_list<CEvent*> events);
    // `count` count events of id 801 (bit errors), one a second from tick `from`.
    void addCounts(int count, uint32_t from = 10);

    CUtcZone m_zone;
    CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{5000, &m_trigger, &m_log};
    CUint32Result m_startTime{nullptr, "STIM:CNT", true};
};

}  // namespace eventstest

/*
 * Stamps events into a log and converts records to and from text. A typed Write stores the payload
 * in the template, then CEvent::Write clones it, stamps the clone and hands it to the log. Save
 * and the display form share onWritePayload, and Load rebuilds the matching record class from a
 * saved line. The payload order in each onWritePayload therefore has to agree with its case in
 * Load.
 */
#include "engine/measure/Event.h"

#include <cstdint>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

#include "engine/measure/EventLog.h"

namespace {

// Every number of a record line is a signed 32-bit decimal; unsigned fields
// read back to the same bits.
int32_t AsSigned(uint32_t value)
{
    // For example, 4294967295 becomes -1 in the line, and ReadNumber turns -1 back into
    // 4294967295.
    return static_cast<int32_t>(value);
}

// A number of a record line: the signed form, or the unsigned one of the same bits.
bool ReadNumber(std::istream& stream, uint32_t& value)
{
    long long number = 0;
    // The 64-bit read accepts -2147483648 to 4294967295, so both spellings of one bit pattern pass
    // and anything wider is refused instead of being cut to 32 bits.
    if (!(stream >> number) || number < INT32_MIN || number > static_cast<long long>(UINT32_MAX))
        return false;
    value = static_cast<uint32_t>(number);
    return true;
}

bool ReadStart(std::istream& stream, bool& start)
{
    std::string word;
    if (!(stream >> word))
        return false;
    start = word == "START";
    return true;
}

const char* StartText(bool start)
{
    return start ? " START" : " STOP";
}

}  // namespace

CEvent::CEvent(CEventLog* log, eEventType type, int32_t id)
    : m_nTime(0), m_pEventLog(log), m_eType(type), m_nEventId(id)
{
}

CEvent::CEvent(eEventType type, int32_t id, uint32_t time)
    : m_nTime(time), m_pEventLog(nullptr), m_eType(type), m_nEventId(id)
{
}

// Leaving the log out makes a record inert: calling Write on it returns at once instead of adding
// further records.
CEvent::CEvent(const CEvent& other)
    : m_nTime(other.m_nTime), m_pEventLog(nullptr), m_eType(other.m_eType), m_nEventId(other.m_nEventId)
{
}

void CEvent::Write(uint32_t time)
{
    // An early look that spares the clone when the log is full; it is not the final word, as the
    // log's mutex is released in between.
    if (m_pEventLog == nullptr || m_pEventLog->Full())
        return;
    // The clone has the concrete type and the current payload; only this copy gets the time.
    CEvent* record = clone();
    record->m_nTime = time;
    // Add checks the bound again under the log's mutex.
    if (!m_pEventLog->Add(record))
        delete record;
}

void CEvent::Save(std::ostream& stream) const
{
    // A start of id 17 at tick 250 gives "0 17 250 START"; Load reads the fields in this order.
    stream << static_cast<int>(m_eType) << ' ' << m_nEventId << ' ' << AsSigned(m_nTime);
    onWritePayload(stream);
    stream << std::endl;
}

void CEvent::Read(std::ostream& stream) const
{
    Read(stream, nullptr);
}

// Tick 1234 shows as 123.400, followed by the name, if given, and the payload.
void CEvent::Read(std::ostream& stream, const char* name) const
{
    // Seconds of test time; double keeps the tenths exact for long tests.
    stream << std::fixed << std::setprecision(3) << static_cast<double>(m_nTime) / 10.0;
    if (name != nullptr)
        stream << ' ' << name;
    onWritePayload(stream);
}

CEvent* CEvent::Load(std::istream& stream)
{
    int type = -1;
    // The bounds are the first and last enumerators; a type added after EVENT_INT32 needs this
    // limit raised as well as a case below.
    if (!(stream >> type) || type < EVENT_START_STOP || type > EVENT_INT32)
        return nullptr;
    uint32_t id = 0;
    uint32_t time = 0;
    if (!ReadNumber(stream, id) || !ReadNumber(stream, time))
        return nullptr;
    const int32_t eventId = AsSigned(id);

    bool start = false;
    uint32_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
    // A payload that fails to read leaves its case by break and ends at the null return, so no
    // half-filled record is created; the fields already read stay consumed.
    switch (static_cast<eEventType>(type)) {
    case EVENT_START_STOP:
        if (ReadStart(stream, start))
            return new CEventStartStop(eventId, time, start);
        break;
    case EVENT_UINT32:
        if (ReadNumber(stream, a))
            return new CUint32Event(eventId, time, a);
        break;
    case EVENT_ALARM:
        if (ReadNumber(stream, a))
            return new CEventAlarm(eventId, time, a);
        break;
    case EVENT_VALUE_EXT:
        if (ReadNumber(stream, a) && ReadNumber(stream, b))
            return new CValueEventExt(eventId, time, a, b);
        break;
    case EVENT_START_STOP_EXT:
        if (ReadStart(stream, start) && ReadNumber(stream, a))
            return new CEventStartStopExt(eventId, time, start, a);
        break;
    case EVENT_ALARM_EXT:
        // duration, start frame, duration in frames
        if (ReadNumber(stream, a) && ReadNumber(stream, b) && ReadNumber(stream, c))
            return new CEventAlarmExt(eventId, time, a, b, c);
        break;
    case EVENT_INT32:
        if (ReadNumber(stream, a))
            return new CInt32Event(eventId, time, AsSigned(a));
        break;
    }
    return nullptr;
}

// Start and stop.

CEventStartStop::CEventStartStop(CEventLog* log, int32_t id) : CEvent(log, EVENT_START_STOP, id), m_bStart(false) {}

CEventStartStop::CEventStartStop(int32_t id, uint32_t time, bool start)
    : CEvent(EVENT_START_STOP, id, time), m_bStart(start)
{
}

// The payload has to be in the template before the clone is taken. It stays there afterwards, so
// the inherited Write(time) repeats the last one.
void CEventStartStop::Write(uint32_t time, bool start)
{
    m_bStart = start;
    CEvent::Write(time);
}

void CEventStartStop::onWritePayload(std::ostream& stream) const
{
    stream << StartText(m_bStart);
}

// Unsigned value.

CUint32Event::CUint32Event(CEventLog* log, int32_t id) : CEvent(log, EVENT_UINT32, id), m_nValue(0) {}

CUint32Event::CUint32Event(int32_t id, uint32_t time, uint32_t value) : CEvent(EVENT_UINT32, id, time), m_nValue(value)
{
}

void CUint32Event::Write(uint32_t time, uint32_t value)
{
    m_nValue = value;
    CEvent::Write(time);
}

void CUint32Event::onWritePayload(std::ostream& stream) const
{
    stream << ' ' << AsSigned(m_nValue);
}

// Alarm.

CEventAlarm::CEventAlarm(CEventLog* log, int32_t id) : CEvent(log, EVENT_ALARM, id), m_nDuration(0) {}

CEventAlarm::CEventAlarm(int32_t id, uint32_t time, uint32_t duration)
    : CEvent(EVENT_ALARM, id, time), m_nDuration(duration)
{
}

// Unsigned subtraction: a start at 100 and a stop at 130 give 30, and the difference stays right
// if the tick count wraps between them.
CEventAlarm::CEventAlarm(const CEventStartStop* start, const CEventStartStop* stop)
    : CEvent(EVENT_ALARM, start->getEventId(), start->getTime()), m_nDuration(stop->getTime() - start->getTime())
{
}

void CEventAlarm::onWritePayload(std::ostream& stream) const
{
    stream << ' ' << AsSigned(m_nDuration);
}

// Value with extra.

CValueEventExt::CValueEventExt(CEventLog* log, int32_t id) : CEvent(log, EVENT_VALUE_EXT, id), m_nValue(0), m_nExtra(0)
{
}

CValueEventExt::CValueEventExt(int32_t id, uint32_t time, uint32_t value, uint32_t extra)
    : CEvent(EVENT_VALUE_EXT, id, time), m_nValue(value), m_nExtra(extra)
{
}

void CValueEventExt::Write(uint32_t time, uint32_t value, uint32_t extra)
{
    m_nValue = value;
    m_nExtra = extra;
    CEvent::Write(time);
}

void CValueEventExt::onWritePayload(std::ostream& stream) const
{
    stream << ' ' << AsSigned(m_nValue) << ' ' << AsSigned(m_nExtra);
}

// Start and stop with frame.

CEventStartStopExt::CEventStartStopExt(CEventLog* log, int32_t id)
    : CEvent(log, EVENT_START_STOP_EXT, id), m_bStart(false), m_nFrame(0)
{
}

CEventStartStopExt::CEventStartStopExt(int32_t id, uint32_t time, bool start, uint32_t frame)
    : CEvent(EVENT_START_STOP_EXT, id, time), m_bStart(start), m_nFrame(frame)
{
}

void CEventStartStopExt::Write(uint32_t time, bool start, uint32_t frame)
{
    m_bStart = start;
    m_nFrame = frame;
    CEvent::Write(time);
}

void CEventStartStopExt::onWritePayload(std::ostream& stream) const
{
    stream << StartText(m_bStart) << ' ' << AsSigned(m_nFrame);
}

// Alarm with frames.

CEventAlarmExt::CEventAlarmExt(CEventLog* log, int32_t id)
    : CEvent(log, EVENT_ALARM_EXT, id), m_nDuration(0), m_nDurationFrame(0), m_nStartFrame(0)
{
}

CEventAlarmExt::CEventAlarmExt(int32_t id, uint32_t time, uint32_t duration, uint32_t startFrame,
                               uint32_t durationFrame)
    : CEvent(EVENT_ALARM_EXT, id, time), m_nDuration(duration), m_nDurationFrame(durationFrame),
      m_nStartFrame(startFrame)
{
}

CEventAlarmExt::CEventAlarmExt(const CEventStartStopExt* start, const CEventStartStopExt* stop)
    : CEvent(EVENT_ALARM_EXT, start->getEventId(), start->getTime()), m_nDuration(stop->getTime() - start->getTime()),
      m_nDurationFrame(stop->getFrame() - start->getFrame()), m_nStartFrame(start->getFrame())
{
    // Start at tick 100 frame 700, stop at tick 103 frame 50: the raw differences are 3 ticks and
    // 50 - 700, which wraps. Borrowing a tick leaves 2 ticks and 150 frames, the same 1750 frames
    // in total. Adding 800 wraps the unsigned value back into range.
    if (stop->getFrame() < start->getFrame()) {
        m_nDuration -= 1;
        m_nDurationFrame += EVENT_FRAMES_PER_TICK;
    }
}

// The start frame goes before the frame duration, unlike the member order; Load passes the numbers
// on in this same order.
void CEventAlarmExt::onWritePayload(std::ostream& stream) const
{
    stream << ' ' << AsSigned(m_nDuration) << ' ' << AsSigned(m_nStartFrame) << ' ' << AsSigned(m_nDurationFrame);
}

// Signed value.

CInt32Event::CInt32Event(CEventLog* log, int32_t id) : CEvent(log, EVENT_INT32, id), m_nValue(0) {}

CInt32Event::CInt32Event(int32_t id, uint32_t time, int32_t value) : CEvent(EVENT_INT32, id, time), m_nValue(value) {}

void CInt32Event::Write(uint32_t time, int32_t value)
{
    m_nValue = value;
    CEvent::Write(time);
}

// Already signed, so it prints as it is; Load converts the number read back with AsSigned.
void CInt32Event::onWritePayload(std::ostream& stream) const
{
    stream << ' ' << m_nValue;
}

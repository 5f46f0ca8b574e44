// Events: what happened during a test and when (time stamps in ticks of
// 100 ms). A template is bound to a log and written by its owner's thread;
// each write adds a clone (a record) to the log. Records are also the lines of
// the stored event log text: "type id time payload", every number a signed
// 32-bit decimal.
#pragma once

#include <cstdint>
#include <iosfwd>

class CEventLog;

enum eEventType {
    EVENT_START_STOP = 0,
    EVENT_UINT32 = 1,
    EVENT_ALARM = 2,
    EVENT_VALUE_EXT = 3,
    EVENT_START_STOP_EXT = 4,
    EVENT_ALARM_EXT = 5,
    EVENT_INT32 = 6,
};

// Frames in one tick.
constexpr uint32_t EVENT_FRAMES_PER_TICK = 800;

class CEvent {
public:
    virtual ~CEvent() = default;
    CEvent& operator=(const CEvent&) = delete;

    // The record line, ended by a newline (flushed).
    virtual void Save(std::ostream& stream) const;
    // Display form without newline, type or id: the time in seconds with three
    // decimals (the stream is left in fixed notation, precision 3), then the payload.
    virtual void Read(std::ostream& stream) const;
    // The same with the event's name between the time and the payload.
    void Read(std::ostream& stream, const char* name) const;
    virtual CEvent* clone() const = 0;

    // Reads one record line; null (and nothing more read) when the type code
    // cannot be read or lies outside 0 to 6, null also when the rest of the
    // record is missing or malformed. The caller owns the record.
    static CEvent* Load(std::istream& stream);

    uint32_t getTime() const { return m_nTime; }
    eEventType getType() const { return m_eType; }
    int32_t getEventId() const { return m_nEventId; }
    CEventLog* getEventLog() const { return m_pEventLog; }

    // Adds a clone stamped with the time to the template's log; dropped when
    // the log is full or there is none. The template's own time stays 0.
    void Write(uint32_t time);

protected:
    // Template form: bound to a log, time 0.
    CEvent(CEventLog* log, eEventType type, int32_t id);
    // Record form: no log.
    CEvent(eEventType type, int32_t id, uint32_t time);
    // A clone: the same fields, bound to no log.
    CEvent(const CEvent& other);

    // Writes the payload part shared by the record line and the display form.
    virtual void onWritePayload(std::ostream& stream) const = 0;

private:
    uint32_t m_nTime;
    CEventLog* m_pEventLog;
    eEventType m_eType;
    int32_t m_nEventId;
};

class CEventStartStop : public CEvent {
public:
    CEventStartStop(CEventLog* log, int32_t id);
    CEventStartStop(int32_t id, uint32_t time, bool start);
    using CEvent::Write;
    void Write(uint32_t time, bool start);
    bool getStart() const { return m_bStart; }
    CEvent* clone() const override { return new CEventStartStop(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    bool m_bStart;
};

class CUint32Event : public CEvent {
public:
    CUint32Event(CEventLog* log, int32_t id);
    CUint32Event(int32_t id, uint32_t time, uint32_t value);
    using CEvent::Write;
    void Write(uint32_t time, uint32_t value);
    uint32_t getValue() const { return m_nValue; }
    CEvent* clone() const override { return new CUint32Event(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    uint32_t m_nValue;
};

class CEventAlarm : public CEvent {
public:
    CEventAlarm(CEventLog* log, int32_t id);
    CEventAlarm(int32_t id, uint32_t time, uint32_t duration);
    // Id and time of the start; duration stop time minus start time.
    CEventAlarm(const CEventStartStop* start, const CEventStartStop* stop);
    uint32_t getDuration() const { return m_nDuration; }
    CEvent* clone() const override { return new CEventAlarm(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    uint32_t m_nDuration;
};

class CValueEventExt : public CEvent {
public:
    CValueEventExt(CEventLog* log, int32_t id);
    CValueEventExt(int32_t id, uint32_t time, uint32_t value, uint32_t extra);
    using CEvent::Write;
    void Write(uint32_t time, uint32_t value, uint32_t extra);
    uint32_t getValue() const { return m_nValue; }
    uint32_t getExtraValue() const { return m_nExtra; }
    CEvent* clone() const override { return new CValueEventExt(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    uint32_t m_nValue;
    uint32_t m_nExtra;
};

class CEventStartStopExt : public CEvent {
public:
    CEventStartStopExt(CEventLog* log, int32_t id);
    CEventStartStopExt(int32_t id, uint32_t time, bool start, uint32_t frame);
    using CEvent::Write;
    void Write(uint32_t time, bool start, uint32_t frame);
    bool getStart() const { return m_bStart; }
    uint32_t getFrame() const { return m_nFrame; }
    CEvent* clone() const override { return new CEventStartStopExt(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    bool m_bStart;
    uint32_t m_nFrame;  // within the tick
};

class CEventAlarmExt : public CEvent {
public:
    CEventAlarmExt(CEventLog* log, int32_t id);
    CEventAlarmExt(int32_t id, uint32_t time, uint32_t duration, uint32_t startFrame, uint32_t durationFrame);
    // As CEventAlarm's pair, also keeping the start's frame and the frames
    // between the two (a stop frame below the start's borrows one tick).
    CEventAlarmExt(const CEventStartStopExt* start, const CEventStartStopExt* stop);
    uint32_t getDuration() const { return m_nDuration; }
    uint32_t getDurationFrame() const { return m_nDurationFrame; }
    uint32_t getFrame() const { return m_nStartFrame; }
    CEvent* clone() const override { return new CEventAlarmExt(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    uint32_t m_nDuration;       // ticks
    uint32_t m_nDurationFrame;  // frames beyond the ticks
    uint32_t m_nStartFrame;
};

class CInt32Event : public CEvent {
public:
    CInt32Event(CEventLog* log, int32_t id);
    CInt32Event(int32_t id, uint32_t time, int32_t value);
    using CEvent::Write;
    void Write(uint32_t time, int32_t value);
    int32_t getValue() const { return m_nValue; }
    CEvent* clone() const override { return new CInt32Event(*this); }

protected:
    void onWritePayload(std::ostream& stream) const override;

private:
    int32_t m_nValue;
};

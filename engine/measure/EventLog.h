// A bounded first-in first-out queue of event records, written by the tick
// thread and drained by the user interface and the remote queries. Every
// operation takes the log's mutex. The log owns the records it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

class CEvent;

class CEventLog {
public:
    static constexpr size_t MAX_EVENTS = 5000;

    CEventLog() = default;
    // Deletes every record still held.
    virtual ~CEventLog();
    CEventLog(const CEventLog&) = delete;
    CEventLog& operator=(const CEventLog&) = delete;

    bool Full() const;
    // Appends and takes ownership; false when full or null (the record stays
    // the caller's). Checks and appends under one hold of the mutex.
    bool Add(CEvent* event);
    // The oldest record, removed; null when empty. The caller deletes it.
    CEvent* getNextEvent();
    uint32_t getNumberEvents() const;
    // Deletes every record held: a new test's log holds none of an earlier one's.
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::deque<CEvent*> m_events;
};

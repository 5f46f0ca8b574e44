// CEventStore: the user interface's copy of a measurement's events. The
// trigger's start (tick thread) empties it; updateData (user-interface
// thread) pulls the engine log's waiting events, keeping only what follows
// the measurement start and merging each alarm's start and stop into one
// alarm with its duration. Registered windows are told by posts, so no window
// code runs under the store's lock: new events 0x3B40000 (948), cleared
// 0x3B50000 (949). A window registered here unregisters before it goes.
//
// Also the writer and reader of the text log:
//   OrsaLog Start / one record line per event, oldest first / OrsaLog End
#pragma once

#include "engine/core/Thread.h"
#include "engine/measure/Trigger.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

class CEvent;
class CEventLog;
class CWnd;

class CEventStore : public CTriggerClient {
public:
    // The slots are allocated here, once; the log (not owned) may be null.
    // Registers with the trigger, which must outlive the store.
    CEventStore(unsigned capacity, CTrigger* trigger, CEventLog* log);
    // Leaves the trigger, then clears (the windows still registered are told).
    ~CEventStore() override;

    // A window registered twice is told twice; Unregister removes every entry.
    void Register(CWnd* w);
    void Unregister(CWnd* w);

    // The trigger's measurement start empties the store; its stop keeps the
    // events readable until the next start.
    void Start() override;
    void Stop() override;

    // Pulls from the log while there is room; true when an event was taken
    // (a paired stop counts, one dropped before the start does not).
    bool updateData();
    void clearData();
    unsigned getNumberEvents();
    unsigned getCapacity() const { return m_nCapacity; }
    // A copy of the i-th event from the oldest, the caller's; null past the end.
    CEvent* getEvent(unsigned i);

    // "dir/name", replaced whole (a fresh file renamed over it); false when
    // it cannot be written.
    bool Save(const char* dir, const char* name);
    bool Save(std::ostream& stream);
    // false when the file cannot be opened. A text with a wrong header, a
    // line that is no record, or no end line is refused whole: the store
    // keeps what it held. Records beyond the capacity are dropped.
    bool Load(const char* dir, const char* name);
    bool Load(std::istream& stream);

private:
    // With the lock held.
    void clearSlots();
    void postAll(unsigned int word);
    // Newest first: the slot of the open start of that kind and id, or -1.
    int findStart(int type, int32_t id) const;
    // Stores or pairs one event taken from the log; false when it was dropped.
    bool take(CEvent* event);

    const unsigned m_nCapacity;
    CEvent** m_ppSlots;
    unsigned m_nCount = 0;
    CEventLog* m_pLog;
    COSMutex m_lock;
    std::vector<CWnd*> m_windows;
};

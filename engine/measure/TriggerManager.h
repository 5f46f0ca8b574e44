// The per-instance trigger step, run by the tick thread after the evaluations:
// the triggers start and stop their tests and count the test time there.
// The mutex guards the list and the whole step. Lock order in the step: this
// mutex, a trigger's, the sample manager's, the USB area.
#pragma once

#include <atomic>
#include <vector>

#include "engine/core/Thread.h"

class CTrigger;

class CTriggerManager {
public:
    CTriggerManager() = default;
    virtual ~CTriggerManager() = default;

    CTriggerManager(const CTriggerManager&) = delete;
    CTriggerManager& operator=(const CTriggerManager&) = delete;

    // Append, or remove every occurrence, under the mutex.
    void Register(CTrigger* trigger);
    void Unregister(CTrigger* trigger);

    // Steps every registered trigger in registration order, under the mutex.
    void Trigger();

    // What is registered, for a stopped engine (not under the mutex).
    const std::vector<CTrigger*>& getTriggerList() const { return m_triggers; }

    // Set by the tick thread's stop, cleared when it runs again: meanwhile no
    // pass takes a pending start or stop request, and nothing waits for one.
    void SetTickStopping(bool stopping) { m_bTickStopping.store(stopping); }
    bool IsTickStopping() const { return m_bTickStopping.load(); }

private:
    std::vector<CTrigger*> m_triggers;
    COSMutex m_mutex;
    std::atomic<bool> m_bTickStopping{false};
};

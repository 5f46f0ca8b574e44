// Triggers start and stop a test and time it. A trigger watches one bool run
// parameter; a change is only recorded in the write transaction, and the
// trigger acts on it in the trigger step of the next tick pass, on the tick
// thread: it starts its clients (the measurement evaluations, the event
// store), counts the test time in ticks and stops the clients again.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/Executable.h"
#include "engine/core/Thread.h"

class CTriggerManager;
class CTriggerClient;
class CTriggerStatusClient;
class CEventStartStop;
class CSampleManager;

enum eTriggerState : uint32_t {
    TRIGGER_STOPPED = 0,
    TRIGGER_WAITING = 1,  // waiting for the start time
    TRIGGER_TIMED = 2,    // ends after the run time
    TRIGGER_RUNNING = 3,  // runs until stopped
};

// Seconds left of a run time after elapsed ticks; 0 once the time is up, never wrapping.
inline uint32_t RemainingSeconds(uint32_t runTime, uint32_t elapsedTicks)
{
    const uint32_t elapsed = elapsedTicks / 10;
    return elapsed >= runTime ? 0 : runTime - elapsed;
}

class CTrigger : public CExecutable {
public:
    // Joins the manager's step (which may be null).
    explicit CTrigger(CTriggerManager* manager);
    ~CTrigger() override;

    // The per-tick step, run by the manager under its mutex.
    virtual void Trigger() = 0;

    // Under the trigger's mutex: append, or remove every occurrence. A client
    // registered during a test is started at the next start only. Never call
    // them from a client's Start or Stop (the mutex is held there).
    void Register(CTriggerClient* client);
    void Unregister(CTriggerClient* client);
    void Register(CTriggerStatusClient* client);
    void Unregister(CTriggerStatusClient* client);

    // Ticks since the test started: 1 on the start pass, 10 per second.
    uint32_t getElapsedTime() const { return m_nElapsed.load(); }
    // True on the passes where the elapsed ticks are a multiple of 10.
    bool isSecondBoundary() const { return m_bSecondBoundary.load(); }

    // The clients, for a stopped engine (not under the mutex).
    const std::vector<CTriggerClient*>& getClientList() const { return m_clients; }
    const std::vector<CTriggerStatusClient*>& getStatusClientList() const { return m_statusClients; }

protected:
    // With the mutex held. A start: elapsed 0, the start event (when there
    // is one), clients' Start in list order, then the samples re-baselined
    // (including those the clients just registered).
    void BeginTest(CEventStartStop* event, CSampleManager* samples);
    // A test of its own (not a sequence's step): the start event's log first
    // drops what earlier tests left in it, then BeginTest.
    void BeginNewTest(CEventStartStop* event, CSampleManager* samples);
    // An end: clients' Stop in list order, then the stop event with the elapsed ticks.
    void EndTest(CEventStartStop* event);
    // Elapsed + 1 and the second boundary; every running pass.
    void CountTick();
    void NotifyStatusClients(eTriggerState state);
    // One wait of a request for the tick thread to take the previous one:
    // 100 ms, or false at once when the calling thread or the tick is
    // stopping, since then no pass may come to take it.
    bool AwaitTickPass();
    // Sequence kinds: while taken over, a run parameter is ignored.
    virtual bool IsTakenOver() const { return false; }
    // The request differs from the state, and a pass of the manager's tick
    // will still come to take it.
    bool AwaitsTickPass(const std::atomic<eTriggerState>& state, const std::atomic<eTriggerState>& requested) const;
    // A run parameter's change, for the kinds that keep a request for the
    // tick thread: waits, one AwaitTickPass at a time, until the tick thread
    // took the previous request (the state is the requested one), then
    // record(state) sets the next request with stateLock held. True once
    // recorded or while taken over; false when the wait gave up.
    template <typename TRecord>
    bool RecordRequest(COSMutex& stateLock, const std::atomic<eTriggerState>& state,
                       const std::atomic<eTriggerState>& requested, TRecord record);

    std::vector<CTriggerClient*> m_clients;
    std::vector<CTriggerStatusClient*> m_statusClients;
    CTriggerManager* m_pTriggerManager;
    COSMutex m_mutex;
    std::atomic<uint32_t> m_nElapsed;  // tick thread writes, anyone reads
    std::atomic<bool> m_bSecondBoundary;
};

template <typename TRecord>
bool CTrigger::RecordRequest(COSMutex& stateLock, const std::atomic<eTriggerState>& state,
                             const std::atomic<eTriggerState>& requested, TRecord record)
{
    for (;;) {
        if (IsTakenOver())
            return true;
        std::unique_lock<COSMutex> hold(stateLock);
        const eTriggerState now = state.load();
        if (now == requested.load()) {
            record(now);
            return true;
        }
        hold.unlock();
        // The tick thread has not taken the previous request yet.
        if (!AwaitTickPass())
            return false;
    }
}

// Something a trigger starts and stops: a measurement evaluation, the event store.
class CTriggerClient {
public:
    // The trigger may be null: such a client is never started.
    explicit CTriggerClient(CTrigger* trigger);
    // A client deleted while registered leaves its trigger first.
    virtual ~CTriggerClient();

    CTriggerClient(const CTriggerClient&) = delete;
    CTriggerClient& operator=(const CTriggerClient&) = delete;

    // Called by the trigger on the tick thread, under the trigger's mutex, at
    // the test's start and end while the client is registered.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Joins or leaves the trigger's client list (nothing without a trigger).
    virtual void EnableTrigger();
    virtual void DisableTrigger();

    // The trigger's elapsed ticks and second boundary (0 and false without one).
    uint32_t getElapsedTime() const;
    bool isSecondBoundary() const;
    CTrigger* getTrigger() const { return m_pTrigger; }

protected:
    CTrigger* m_pTrigger;
};

// Hears every state change of a trigger (user-interface objects).
class CTriggerStatusClient {
public:
    // Registers with the trigger (which must outlive the client).
    explicit CTriggerStatusClient(CTrigger* trigger);
    virtual ~CTriggerStatusClient();

    CTriggerStatusClient(const CTriggerStatusClient&) = delete;
    CTriggerStatusClient& operator=(const CTriggerStatusClient&) = delete;

    // Tick thread, under the trigger's mutex.
    virtual void Update(eTriggerState state) = 0;

protected:
    CTrigger* m_pTrigger;
};

// The per-tick state of one defect of a measurement instance (loss of signal,
// loss of frame, AIS, ...). The alarm manager clears it at the start of every
// tick, its evaluators may set it active, and the manager then suppresses it
// while an enabled alarm above it in the signal hierarchy is active or itself
// suppressed.
//
// Registration is reference-counted: an alarm fed by several evaluators is in
// its manager's pass once, as long as any of them is enabled.
#pragma once

#include <atomic>
#include <cstdint>

class CAlarmManager;

class CAlarmResult {
public:
    // superiors: the alarms that suppress this one, ended by a null entry and
    // owned by the caller; a null pointer or a lone terminator means none.
    // The relation must have no cycles.
    CAlarmResult(CAlarmManager* manager, CAlarmResult* const* superiors);
    // An alarm deleted while registered leaves its manager's pass first.
    virtual ~CAlarmResult();

    CAlarmResult(const CAlarmResult&) = delete;
    CAlarmResult& operator=(const CAlarmResult&) = delete;

    // State, suppressed and suppression-done become false.
    virtual void Clear();
    // Works out this tick's suppression once, superiors first.
    virtual void Suppress();

    // Called by the evaluators' Enable and Disable (the thread that executes
    // parameter changes). Unregister without a registration does nothing.
    void Register();
    void Unregister();

    bool IsEnabled() const { return m_nRegistered.load() != 0; }
    bool IsSuppressed() const { return m_bSuppressed.load(); }
    bool Read() const { return m_bState.load(); }
    // Evaluators only ever write true: the tick's state is the "or" of them.
    void Write(bool state) { m_bState.store(state); }
    // Replaces the superiors (same rules as the constructor's); the tick
    // thread takes the new list from its next suppression on.
    void SetSuperiors(CAlarmResult* const* superiors) { m_ppSuperiors.store(superiors); }

private:
    CAlarmManager* m_pManager;
    std::atomic<uint32_t> m_nRegistered;  // changed by one thread, read by the tick thread
    std::atomic<bool> m_bSuppressed;
    bool m_bSuppressionDone;  // tick thread only
    std::atomic<bool> m_bState;
    std::atomic<CAlarmResult* const*> m_ppSuperiors;
};

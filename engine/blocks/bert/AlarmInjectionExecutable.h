// The alarm injection dispatcher of one instance: on every committed change
// of the internal type, flow, length or "TX:ALARM" it switches the active
// injectors off and, while "TX:ALARM" is on, every injector of the current
// type on, in registration order. In the counted flow its worker counts the
// module's ticks for the length, switches them off, sends that at once and
// fires the stop event.
//
// Threads: Execute and Register run on the transaction thread, Unregister
// on the one that tears the block down, the worker on its own. They hand
// over under m_lock: each counted alarm has a generation, the worker ends
// only the generation still current, and Execute waits until the worker
// has let go of the active list before switching it off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/blocks/bert/InjectionDispatcher.h"
#include "engine/core/Registration.h"

class CAlarmExec;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CPort8;

class CAlarmInjectionExecutable : public CInjectionDispatcher {
public:
    // tick: the module's 8-bit tick number, moving on once per 100 ms tick.
    CAlarmInjectionExecutable(CEnumParameter* type, CEnumParameter* flow, CEnumParameter* length, CBoolParameter* on,
                              CBoolStatusEvent* stop, CPort8* tick);
    ~CAlarmInjectionExecutable() override;

    bool Execute() override;
    virtual void Register(int32_t type, CAlarmExec* injector);
    // Leaves the lists; a count whose last active injector left ends
    // without switching anything off and without the stop event.
    virtual void Unregister(CAlarmExec* injector);
    void Run(void* arg) override;
    // For the teardown: the active injectors off and sent, the worker
    // joined, no stop event. Safe to call more than once.
    void Shutdown();

    // The milliseconds of a length value; 0 for a value outside the table.
    static uint32_t LengthMs(int32_t length);
    static constexpr unsigned long kHandOverMs = 5;
    static constexpr int kTickPolls = 100;
    static constexpr unsigned long kPollMs = 1;

private:
    // Switches the listed injectors off, in order.
    static void Off(const std::vector<CAlarmExec*>& injectors);
    // Waits up to ms, or until the count changes or the thread is to stop;
    // true while generation still counts.
    bool Counting(uint32_t generation, unsigned long ms);
    // The same at once, under the lock.
    bool Counts(uint32_t generation) const;

    CEnumParameter* m_pType;
    CEnumParameter* m_pFlow;
    CEnumParameter* m_pLength;
    CBoolParameter* m_pOn;
    CBoolStatusEvent* m_pStop;
    CPort8* m_pTick;

    std::vector<CAlarmExec*> m_registered;
    std::vector<CAlarmExec*> m_active;
    bool m_bActive = false;
    uint32_t m_nLength = 0;      // of the counted alarm, in milliseconds
    uint8_t m_nStartTick = 0;    // the module's tick number it counts from
    uint32_t m_nGeneration = 0;  // moves on at every start and stop
    bool m_bCount = false;       // the worker is to count generation m_nGeneration
    uint32_t m_nTaken = 0;
    bool m_bBusy = false;    // the worker counts or switches off
    bool m_bEnding = false;  // the worker switches off the injectors it took
    CRegistration m_registration;
};

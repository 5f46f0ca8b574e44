// The error injection dispatcher of one instance: on every committed change
// of the internal type, flow, count, rate or "TX:ERROR" it stops the running
// injection and starts the injector of the current type as a single error,
// a counted burst or a rate. Its worker watches single and counted
// injections until the generator reports them done (or its poll budget of
// about ten seconds runs out) and then fires the stop event.
//
// Threads: Execute and Register run on the transaction thread, Unregister
// on the one that tears the block down, the worker on its own. They hand
// over under m_lock: each started injection has a generation, the worker
// reports only the generation still current, and Execute and Unregister
// wait until the worker has let go of an injector before switching it off.
#pragma once

#include <cstdint>

#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/bert/InjectionDispatcher.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CErrorExec;
class CUint32Parameter;

class CErrorInjectionExecutable : public CInjectionDispatcher {
public:
    CErrorInjectionExecutable(CEnumParameter* type, CEnumParameter* flow, CUint32Parameter* count, CEnumParameter* rate,
                              CBoolParameter* on, CBoolStatusEvent* stop);
    ~CErrorInjectionExecutable() override;

    bool Execute() override;
    // A second injector for one type replaces the first.
    virtual void Register(int32_t type, CErrorExec* injector);
    // The current injector's type: it is switched off and sent, and the stop event fires.
    virtual void Unregister(int32_t type);
    void Run(void* arg) override;
    // For the teardown: the current injection off and sent, the worker
    // joined, no stop event. Safe to call more than once.
    void Shutdown();

    // The poll budget and the waits of the hand-over, in milliseconds.
    static constexpr int kPollBudget = 1000;
    static constexpr unsigned long kSettleMs = 200;
    static constexpr unsigned long kPollMs = 10;

private:
    // Under the lock: the watched injection (if any) ends, and the worker
    // has let go of its injector when this returns.
    void EndWatch(std::unique_lock<std::mutex>& lock);
    // The worker's end report: the stop event while generation is current.
    void InjectionEnd(CErrorExec* injector, uint32_t generation);
    // Waits up to ms, or until the watched generation changes or the thread
    // is to stop; true while generation is still watched.
    bool Watch(uint32_t generation, unsigned long ms);

    CEnumParameter* m_pType;
    CEnumParameter* m_pFlow;
    CUint32Parameter* m_pCount;
    CEnumParameter* m_pRate;
    CBoolParameter* m_pOn;
    CBoolStatusEvent* m_pStop;
    CErrorExec* m_ppTable[kInjErrorInts] = {};

    CErrorExec* m_pCurrent = nullptr;
    uint32_t m_nGeneration = 0;  // moves on at every start and stop
    bool m_bWatching = false;    // the worker is to watch generation m_nGeneration
    uint32_t m_nTaken = 0;       // the last generation the worker took up
    bool m_bPolling = false;     // the worker holds an injector
    CRegistration m_registration;
};

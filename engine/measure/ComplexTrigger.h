// The trigger kinds. CComplexTrigger is the main measurement's: continuous,
// timed (ends itself once its evaluations have counted the run time, then
// clears its run parameter by its stop status event) or automatic (waits for
// a start date and time, then runs timed). COnceTrigger
// knows only stopped and running. The sequence kinds can be taken over by a
// sequence, which then starts and stops the measurement step by step.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/measure/Event.h"
#include "engine/measure/Sequence.h"
#include "engine/measure/Trigger.h"

class CResultManager;
class CSampleManager;
class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;
class CBoolStatusEvent;
class CEventLog;

// Values of the mode parameter.
enum eTriggerMode : int32_t {
    TRIGGER_MODE_CONT = 0,
    TRIGGER_MODE_TIMED = 1,
    TRIGGER_MODE_AUTO = 2,
};

class CComplexTrigger : public CTrigger {
public:
    // Registers as an executable of the run parameter. The event log may be null.
    CComplexTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                    CBoolStatusEvent* startEvent, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                    CEnumParameter* mode, CUint32Parameter* runTime, CUint32Parameter* startTime, CEventLog* eventLog);
    ~CComplexTrigger() override;

    // The run parameter changed (write transaction): waits, 100 ms at a time,
    // until the tick thread took the previous request, then records a start
    // (reading mode, run time and start time) or a stop. Gives up (false, the
    // change not recorded) when its own thread or the tick is stopping.
    bool Execute() override;
    // A recorded start or stop that no tick pass has taken yet.
    bool IsPending() const override;
    void Trigger() override;

    eTriggerState getState() const { return m_eState.load(); }
    eTriggerState getRequestedState() const { return m_eRequested.load(); }
    // Seconds left of a timed test (the whole run time while waiting); 0 otherwise.
    uint32_t getRemainingTime() const;

protected:
    // The state machine's part of Trigger; with the mutex held.
    void StepStateMachine();

    std::atomic<eTriggerState> m_eState;
    std::atomic<eTriggerState> m_eRequested;
    CResultManager* m_pResultManager;
    CSampleManager* m_pSampleManager;
    CBoolParameter* m_pRun;
    CEnumParameter* m_pMode;
    CUint32Parameter* m_pRunTime;
    CUint32Parameter* m_pStartTime;
    CEventLog* m_pEventLog;
    std::atomic<uint32_t> m_nStopTime;   // seconds
    std::atomic<uint32_t> m_nStartTime;  // seconds since 1970-01-01 UTC
    CEventStartStop m_startStopEvent;
    CBoolStatusEvent* m_pStartStatusEvent;  // for pages and remote commands
    CBoolStatusEvent* m_pStopStatusEvent;
    COSMutex m_stateLock;  // a request and the start-time transition never cross
};

class COnceTrigger : public CTrigger {
public:
    // Registers as an executable of the run parameter; the start/stop event
    // exists only with an event log.
    COnceTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples, CBoolParameter* run,
                 CEventLog* eventLog);
    ~COnceTrigger() override;

    bool Execute() override;
    bool IsPending() const override;
    void Trigger() override;

    eTriggerState getState() const { return m_eState.load(); }

protected:
    void StepStateMachine();

    std::atomic<eTriggerState> m_eState;
    std::atomic<eTriggerState> m_eRequested;
    CResultManager* m_pResultManager;
    CSampleManager* m_pSampleManager;
    CBoolParameter* m_pRun;
    std::unique_ptr<CEventStartStop> m_pStartStopEvent;
    COSMutex m_stateLock;
};

// While a sequence has taken it over, the run parameter is ignored and the
// state machine rests where it was; the sequence starts and stops each step.
class CComplexSequenceTrigger : public CComplexTrigger, public CSequenceClient {
public:
    CComplexSequenceTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                            CBoolStatusEvent* startEvent, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                            CEnumParameter* mode, CUint32Parameter* runTime, CUint32Parameter* startTime,
                            CEventLog* eventLog);

    void Trigger() override;
    void SequenceStart() override;
    void SequenceStop() override;
    // Stops a running test (clients and stop event) before taking over.
    void EnableSequence() override;
    // Stops a running step, then lets the state machine go on.
    void DisableSequence() override;
    uint32_t getClientElapsedTime() override { return getElapsedTime(); }
    bool isClientSecondBoundary() override { return isSecondBoundary(); }

    bool IsStepStarted() const { return m_bStepStarted.load(); }

protected:
    bool IsTakenOver() const override { return IsSequenceEnabled(); }

private:
    std::atomic<bool> m_bStepStarted{false};
};

class COnceSequenceTrigger : public COnceTrigger, public CSequenceClient {
public:
    COnceSequenceTrigger(CTriggerManager* manager, CResultManager* results, CSampleManager* samples,
                         CBoolParameter* run, CEventLog* eventLog);

    void Trigger() override;
    void SequenceStart() override;
    void SequenceStop() override;
    void EnableSequence() override;
    void DisableSequence() override;
    uint32_t getClientElapsedTime() override { return getElapsedTime(); }
    bool isClientSecondBoundary() override { return isSecondBoundary(); }

    bool IsStepStarted() const { return m_bStepStarted.load(); }

protected:
    bool IsTakenOver() const override { return IsSequenceEnabled(); }

private:
    std::atomic<bool> m_bStepStarted{false};
};

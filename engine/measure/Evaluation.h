// Evaluations turn samples and alarm states into results once per tick, in
// the evaluation manager's pass on the tick thread. Continuous evaluations
// run on every tick while their setting enables them; measurement
// evaluations run only while a test runs: they are clients of the test's
// trigger, whose start puts them in the pass and whose stop takes them out.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/measure/Trigger.h"

class CEvaluationManager;
class CAlarmResult;
class CBoolParameter;
class CEnumParameter;

// The setting that switches an evaluation on and off: a bool parameter (on
// while true) or an enumeration parameter with a list of values ended by -1
// (on while its value is in the list). With neither, the evaluation is on for
// its whole life.
class CEnabling {
public:
    CEnabling() = default;
    explicit CEnabling(CBoolParameter* flag) : m_pFlag(flag) {}
    CEnabling(CEnumParameter* value, const int32_t* list) : m_pValue(value), m_pList(list) {}

    bool HasParameter() const { return m_pFlag != nullptr || m_pValue != nullptr; }
    // The parameter's current value (group 0); true without a parameter.
    bool IsOn() const;
    // Registers or unregisters exe as an executable of the parameter.
    void Attach(CExecutable* exe) const;
    void Detach(CExecutable* exe) const;

private:
    CBoolParameter* m_pFlag = nullptr;
    CEnumParameter* m_pValue = nullptr;
    const int32_t* m_pList = nullptr;
};

// Inhibit list: alarm results ended by a null entry. A pass is inhibited while
// any listed alarm is enabled and active or suppressed; a null or empty list
// never inhibits.
bool IsInhibited(CAlarmResult* const* inhibitList);

class CEvaluation : public CExecutable {
public:
    explicit CEvaluation(CEvaluationManager* manager);
    // Makes sure the manager lets go. A concrete evaluation undoes its own
    // registrations in its destructor (its Disable is gone by the time this runs).
    ~CEvaluation() override;

    // The per-tick work, under the manager's mutex: it must not enable or
    // disable any evaluation.
    virtual void Evaluate() = 0;
    // Joins or leaves the manager's pass.
    virtual void Enable();
    virtual void Disable();
    // Marks the evaluation's own results as having no value.
    virtual void InvalidateResults() = 0;

    // Whether the enabling parameter has switched the evaluation on.
    bool IsEnabled() const { return m_bEnabled.load(); }
    CEvaluationManager* getEvaluationManager() const { return m_pEvaluationManager; }

protected:
    CEvaluationManager* m_pEvaluationManager;
    std::atomic<bool> m_bEnabled;  // false at construction
    CEnabling m_enabling;
};

// Runs on every tick while enabled.
class CContEvaluation : public CEvaluation {
public:
    explicit CContEvaluation(CEvaluationManager* manager);

    // The enabling pattern: follows the enabling parameter, when there is
    // one. An evaluation that switches on more than its parameter overrides it.
    bool Execute() override { return FollowEnabling(); }

    // The manager's rapid-update mode (shorter update periods while set).
    bool isRapidUpdate() const;

protected:
    // Switching: on -> InvalidateResults, Enable; off -> InvalidateResults,
    // Disable. Nothing when wanted equals the enabled flag.
    void FollowWanted(bool wanted);
    // From the concrete constructor once its fields are set: registers on the
    // enabling parameter, or, without one, enables at once (no invalidation).
    void AttachEnabling(const CEnabling& enabling);
    // Execute of the enabling pattern: follows the parameter when there is one.
    bool FollowEnabling();
    // From the concrete destructor: Disable when enabled, leave the parameter.
    void DetachEnabling();
};

// Runs only while a test of its trigger runs.
//
// Start and Stop are final: a concrete evaluation prepares its results in
// onStart (Enable follows) and undoes anything extra in onStop (after
// Disable). A stop only undoes what a start did, so a stop that had no start
// (a stop while waiting for the start time, a client that joined during the
// test) leaves samples that other evaluations use registered.
class CMeasEvaluation : public CEvaluation, public CTriggerClient {
public:
    CMeasEvaluation(CEvaluationManager* manager, CTrigger* trigger);
    ~CMeasEvaluation() override;

    // As a continuous evaluation's.
    bool Execute() override { return FollowEnabling(); }
    void Start() final;
    void Stop() final;

    // Between a start and its stop: in the manager's pass.
    bool IsStarted() const { return m_bStarted.load(); }

protected:
    // Test start, before Enable. The default invalidates the results.
    virtual void onStart();
    // Test end, after Disable. The default does nothing.
    virtual void onStop();

    // Switching: on -> InvalidateResults, EnableTrigger; off -> leave the
    // trigger and, when this test started the evaluation, leave the pass at
    // once (it would get no Stop for it), then InvalidateResults. So an
    // evaluation switched off and on during a test is in the pass once.
    void FollowWanted(bool wanted);
    // From the concrete constructor: registers on the enabling parameter, or,
    // without one, joins the trigger for good.
    void AttachEnabling(const CEnabling& enabling);
    bool FollowEnabling();
    // From the concrete destructor: leave the trigger and the pass, leave the parameter.
    void DetachEnabling();

private:
    void LeaveTest();

    std::atomic<bool> m_bStarted;
};

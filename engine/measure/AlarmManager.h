// The per-instance alarm pass, run by the tick thread once per tick after the
// samples were read and before the evaluations: clear every registered alarm
// result, run every registered alarm evaluator, then suppress every alarm
// result. The mutex guards both lists and the whole pass, so registrations
// from the write transaction wait for a running pass.
#pragma once

#include <vector>

#include "engine/core/Thread.h"

class CAlarmEval;
class CAlarmResult;

class CAlarmManager {
public:
    CAlarmManager() = default;
    virtual ~CAlarmManager() = default;

    CAlarmManager(const CAlarmManager&) = delete;
    CAlarmManager& operator=(const CAlarmManager&) = delete;

    // Lists keep registration order; removal removes every equal entry.
    void Register(CAlarmEval* eval);
    void Unregister(CAlarmEval* eval);
    void Register(CAlarmResult* alarm);
    void Unregister(CAlarmResult* alarm);

    // The per-tick pass: clear, evaluate, suppress, under the mutex.
    void Evaluate();

    // What is registered, for a stopped engine (not under the mutex).
    const std::vector<CAlarmEval*>& getEvalList() const { return m_evals; }
    const std::vector<CAlarmResult*>& getAlarmList() const { return m_alarms; }

private:
    std::vector<CAlarmEval*> m_evals;
    std::vector<CAlarmResult*> m_alarms;
    COSMutex m_mutex;
};

// Per-instance alarm managers.
extern CAlarmManager* ppAlarmManager[2];

// One manager per instance below count (at most two).
void AppAlarmManagerCtor(int count);
// Deletes the managers of both slots, skipping empty ones.
void AppAlarmManagerDtor();

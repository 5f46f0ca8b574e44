// The per-instance evaluation pass, run by the tick thread after the alarm
// pass and before the triggers and sequences. The mutex guards the list of
// switched-on evaluations and the whole pass.
#pragma once

#include <atomic>
#include <vector>

#include "engine/core/Thread.h"

class CEvaluation;

class CEvaluationManager {
public:
    CEvaluationManager();
    virtual ~CEvaluationManager() = default;

    CEvaluationManager(const CEvaluationManager&) = delete;
    CEvaluationManager& operator=(const CEvaluationManager&) = delete;

    // Append, or remove every occurrence, under the mutex. An evaluation
    // registered twice runs twice per pass. Never from inside a pass.
    void Register(CEvaluation* evaluation);
    void Unregister(CEvaluation* evaluation);

    // notSync: the hardware tick number of this pass is not the previous
    // pass's plus one (modulo 256), so ticks were missed. Runs every listed
    // evaluation in list order, under the mutex.
    void Evaluate(bool notSync);

    // What is registered, for a stopped engine (not under the mutex).
    const std::vector<CEvaluation*>& getEvaluationList() const { return m_evaluations; }

    // Whether the current pass follows missed ticks.
    bool isNotSync() const { return m_bNotSync.load(); }

    // Rapid-update mode, set by the user interface while it probes the signal.
    void setRapidUpdate(bool on) { m_bRapidUpdate.store(on); }
    bool isRapidUpdate() const { return m_bRapidUpdate.load(); }

private:
    std::vector<CEvaluation*> m_evaluations;
    COSMutex m_mutex;
    std::atomic<bool> m_bRapidUpdate;
    std::atomic<bool> m_bNotSync;  // written by the tick thread only
};

extern CEvaluationManager* ppEvaluationManager[2];

// One manager per instance below count; the teardown deletes both filled slots.
void AppEvaluationManagerCtor(int count);
void AppEvaluationManagerDtor();

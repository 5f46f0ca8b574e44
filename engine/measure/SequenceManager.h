// The per-instance sequence step, the last step of every tick pass. The mutex
// guards the list and the whole step.
#pragma once

#include <vector>

#include "engine/core/Thread.h"

class CSequence;

class CSequenceManager {
public:
    CSequenceManager() = default;
    virtual ~CSequenceManager() = default;

    CSequenceManager(const CSequenceManager&) = delete;
    CSequenceManager& operator=(const CSequenceManager&) = delete;

    // Append, or remove every occurrence, under the mutex. A sequence
    // registered twice steps twice per pass.
    void Register(CSequence* sequence);
    void Unregister(CSequence* sequence);

    // Steps every registered sequence in registration order, under the mutex.
    void Sequence();
    // Fires the stop event of every registered sequence that is not stopped
    // already (CStatusEvent::Holds), once each, as its stop command does;
    // under the mutex.
    void StopSequences();
    // Every stop fired so far into the registered sequences has been carried out.
    bool SequencesStopped();

private:
    std::vector<CSequence*> m_sequences;
    COSMutex m_mutex;
};

extern CSequenceManager* ppSequenceManager[2];

// One manager per instance below count; the teardown deletes both filled slots.
void AppSequenceManagerCtor(int count);
void AppSequenceManagerDtor();

// The per-instance sequence step, the last step of every tick pass.
// Sequences join it with their classes; the mutex guards their list and the
// whole step.
#pragma once

#include "engine/core/Thread.h"

class CSequenceManager {
public:
    CSequenceManager() = default;
    virtual ~CSequenceManager() = default;

    CSequenceManager(const CSequenceManager&) = delete;
    CSequenceManager& operator=(const CSequenceManager&) = delete;

    // Steps every registered sequence in registration order, under the mutex.
    void Sequence();

private:
    COSMutex m_mutex;
};

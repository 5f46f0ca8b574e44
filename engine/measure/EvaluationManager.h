// The per-instance evaluation pass, run by the tick thread after the alarm
// pass and before the triggers and sequences. Evaluations join it with their
// classes; the mutex guards their list and the whole pass.
#pragma once

#include <atomic>

#include "engine/core/Thread.h"

class CEvaluationManager {
public:
    CEvaluationManager() : m_bNotSync(false) {}
    virtual ~CEvaluationManager() = default;

    CEvaluationManager(const CEvaluationManager&) = delete;
    CEvaluationManager& operator=(const CEvaluationManager&) = delete;

    // notSync: the hardware tick number of this pass is not the previous
    // pass's plus one (modulo 256), so ticks were missed.
    void Evaluate(bool notSync);

    // Whether the current pass follows missed ticks.
    bool isNotSync() const { return m_bNotSync.load(); }

private:
    COSMutex m_mutex;
    std::atomic<bool> m_bNotSync;  // written by the tick thread only
};

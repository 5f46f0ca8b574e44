// The per-instance trigger step, run by the tick thread after the evaluations:
// the triggers start and stop their tests and count the test time there.
// Triggers join it with their classes; the mutex guards their list and the
// whole step. Lock order in the step: this mutex, a trigger's, the sample
// manager's, the USB area.
#pragma once

#include "engine/core/Thread.h"

class CTriggerManager {
public:
    CTriggerManager() = default;
    virtual ~CTriggerManager() = default;

    CTriggerManager(const CTriggerManager&) = delete;
    CTriggerManager& operator=(const CTriggerManager&) = delete;

    // Steps every registered trigger in registration order, under the mutex.
    void Trigger();

private:
    COSMutex m_mutex;
};

// The per-instance alarm pass, run by the tick thread once per tick after the
// samples were read and before the evaluations. Alarm results and alarm
// evaluators join it with their classes; the mutex guards their lists and
// the whole pass.
#pragma once

#include "engine/core/Thread.h"

class CAlarmManager {
public:
    CAlarmManager() = default;
    virtual ~CAlarmManager() = default;

    CAlarmManager(const CAlarmManager&) = delete;
    CAlarmManager& operator=(const CAlarmManager&) = delete;

    // Clears, evaluates and suppresses the registered alarms, under the mutex.
    void Evaluate();

private:
    COSMutex m_mutex;
};

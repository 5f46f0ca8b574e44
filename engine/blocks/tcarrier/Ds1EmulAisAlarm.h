// The loopback emulation's AIS on a transmit executable: while on, the
// executable sends all ones (the DS1 timeslot switches turn every cell on).
// It registers with the emulation and the executable at construction and
// leaves both at destruction, so the emulation must outlive it; without an
// emulation (none built) it only sits on the executable.
#pragma once

#include <cstdint>

#include "engine/core/AlarmModifiers.h"

class CDs1EmulEval;
class CExecWithAlarmsExecutable;

class CDs1EmulAisAlarm : public CAlarmIndicator {
public:
    static constexpr int32_t kAlarmId = 136;

    CDs1EmulAisAlarm(CDs1EmulEval* emulation, CExecWithAlarmsExecutable* executable);
    ~CDs1EmulAisAlarm() override;

    // Switches the indicator and runs the executable at once, outside any transaction.
    virtual void Inject(bool on);

private:
    CDs1EmulEval* m_pEmulation;
};

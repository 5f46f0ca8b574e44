// Out of frame and loss of frame of the DS3 from one OOF status bit: OOF on
// every tick the bit is set; LOF as well from the 22nd consecutive OOF tick
// on (21 are only counted); a tick without OOF starts the count again.
// While enabled it keeps both alarm results and the sample registered. The
// DS2 level declares its LOF alike (Ds2OofAlarmEval.h).
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/measure/AlarmEval.h"

class CCDs3OofAlarmEval : public CAlarmEval {
public:
    // OOF ticks counted before LOF is declared.
    static const uint8_t kOofTicksBeforeLof = 21;

    CCDs3OofAlarmEval(CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof, CBoolSample* sample,
                      CBoolParameter* enable);
    ~CCDs3OofAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

protected:
    CCDs3OofAlarmEval(const char* name, CAlarmManager* manager, CAlarmResult* oof, CAlarmResult* lof,
                      CBoolSample* sample, CBoolParameter* enable);

private:
    CAlarmResult* m_pLof;
    CBoolSample* m_pSample;
    CBoolParameter* m_pEnable;
    uint8_t m_nOofCount;
    CRegistration m_registration;
};

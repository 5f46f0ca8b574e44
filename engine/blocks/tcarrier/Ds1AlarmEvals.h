// The DS1's own alarm evaluations. AIS on a framed DS1 needs the frame lost
// as well: an all-ones signal has no frame, so AIS with the framer still in
// frame is no alarm. Ones density is too low when fewer than one bit in
// eight of the tick's clock periods was a one; a tick without clocks (no
// signal) is no alarm.
#pragma once

#include "engine/core/Registration.h"
#include "engine/measure/AlarmEval.h"

class CAlarmManager;
class CAlarmResult;
class CBoolParameter;
class CBoolSample;
class CCountSample;

class CCDs1AisAlarmEval : public CAlarmEval {
public:
    CCDs1AisAlarmEval(CAlarmManager* manager, CAlarmResult* result, CBoolSample* ais, CBoolSample* lof,
                      CBoolParameter* valid);
    ~CCDs1AisAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CBoolSample* m_pAis;
    CBoolSample* m_pLof;
    CBoolParameter* m_pValid;
    CRegistration m_registration;
};

class CDs1OnesDensityAlarmEval : public CAlarmEval {
public:
    CDs1OnesDensityAlarmEval(CAlarmManager* manager, CAlarmResult* result, CCountSample* ones, CCountSample* clocks,
                             CBoolParameter* valid);
    ~CDs1OnesDensityAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CCountSample* m_pOnes;
    CCountSample* m_pClocks;
    CBoolParameter* m_pValid;
    CRegistration m_registration;
};

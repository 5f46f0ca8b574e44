// The APS switch-time measurement, a client of the instance's APS trigger
// while the received signal can feed a sensor. It waits until the sensor
// has been clean for the gate time T2 (armed), then times a switch: the span
// from the first defect entry to the last one within T2 ms of it, both
// ends counted. A switch that does not exceed the limit T1 passes. Repeat mode measures
// switch after switch and keeps the extremes; a single measurement ends
// itself (stop event) after its switch or a fault, and from then on its
// result stands until the stop.
//
// "APS:RESULT": 0 pass, 1 fail, 2 error, 3 armed, 4 timing, 5 checking.
// Evaluate, Start and Stop run on the tick thread.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAlarmResult;
class CApsSample;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumParameter;
class CEnumResult;
class CUint32Parameter;
class CUint32Result;

enum eApsResult : int32_t {
    APS_PASS = 0,
    APS_FAIL = 1,
    APS_ERROR = 2,
    APS_ARMED = 3,
    APS_TIMING = 4,
    APS_CHECKING = 5,
};

// What one instance's measurement works on (none owned).
struct SApsEvalLinks {
    CAlarmResult* const* faults;  // null-ended; ignored with the LOS sensor
    CBoolParameter* valid;
    CApsSample* sample;
    CEnumParameter* sensor;
    CUint32Parameter* t1;
    CUint32Parameter* t2;
    CBoolParameter* repeat;
    CUint32Result* time;
    CUint32Result* maxTime;
    CUint32Result* minTime;
    CEnumResult* result;
    CBoolStatusEvent* stop;
};

class CApsEval : public CMeasEvaluation {
public:
    CApsEval(CEvaluationManager* manager, CTrigger* trigger, const SApsEvalLinks& links);
    ~CApsEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    void onStart() override;
    void onStop() override;

private:
    // One millisecond of the sensor; false once the measurement has ended.
    bool Scan(bool defect);
    void Arm();
    void SwitchComplete();
    void Fault();
    // Back to checking for a clean gate (repeat mode).
    void Restart();
    void End();
    int32_t Verdict(uint32_t time) const { return time <= m_nT1 ? APS_PASS : APS_FAIL; }

    SApsEvalLinks m_links;
    int32_t m_nSensor;
    uint32_t m_nT1;
    uint32_t m_nT2;
    bool m_bRepeat;
    bool m_bSwitching;
    bool m_bArmed;
    uint32_t m_nW;  // switch time so far, ms
    uint32_t m_nK;  // ms counted in the current phase
    bool m_bEnded;  // a single measurement's switch or fault is in
};

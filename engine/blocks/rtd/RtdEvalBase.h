// What the delay and calibration evaluations of one type share: they follow
// the type parameter onto their trigger (only the pair of the committed type
// is attached), read their counter pair only while started, and send their
// marker through the type's pattern injector, one at a time until the run's
// markers are back. The marker's writes come from the tick thread outside
// any transaction, so they are sent at once.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CBoolUint8Sample;
class CEnumParameter;
class CStandardErrorExec;
class CUint32Sample;

// One delay type (RtdTypes.def); none owned.
struct SRtdType {
    CEnumParameter* type;  // the delay type parameter
    int32_t value;         // this evaluation's type
    float divisor;         // counter clock, kHz
    int32_t markers;       // markers in one measurement
    CStandardErrorExec* source;
    CBoolUint8Sample* complete;
    CUint32Sample* counter;
};

class CRtdEvalBase : public CMeasEvaluation {
public:
    CRtdEvalBase(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type);
    ~CRtdEvalBase() override;

    void Enable() override;
    // Also ends a marker still on.
    void Disable() override;

protected:
    // What a tick with the marker out found.
    enum EFlight { FLIGHT_OUT, FLIGHT_NEXT, FLIGHT_ALL_BACK, FLIGHT_TIMED_OUT };

    void SendMarker();
    void MarkerOff();
    // A new run, the next tick sending its first marker.
    void NewRun();
    // A returned marker adds its count to the run's sum; with markers still
    // to come the next tick sends the next one. A marker out for more than
    // 100 ticks has timed out.
    EFlight Flight();

    SRtdType m_type;
    int32_t m_nTick;     // ticks since the send tick; below 0 the delay pauses
    int32_t m_nReturns;  // markers back in this run
    uint64_t m_nSum;     // their counts: ten long delays pass 32 bits

private:
    int32_t m_enableList[2];
    bool m_bMarkerOn;
};

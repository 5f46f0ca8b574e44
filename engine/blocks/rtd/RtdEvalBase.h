// What the delay and calibration evaluations of one type share: they follow
// the type parameter onto their trigger (only the pair of the committed type
// is attached), read their counter pair only while started, and send their
// marker through the type's pattern injector. The marker's writes come from
// the tick thread outside any transaction, so they are sent at once.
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

    bool Execute() override;
    void Enable() override;
    // Also ends a marker still on.
    void Disable() override;

protected:
    void SendMarker();
    void MarkerOff();
    bool Returned() const;
    uint32_t Count() const;

    SRtdType m_type;

private:
    int32_t m_enableList[2];
    bool m_bMarkerOn;
};

// The delay measurement of one type, a client of the instance's delay
// trigger while its type is the committed one. Each run sends its markers
// one at a time, each on the tick after the last came back, and averages
// their counts: "RTD:TIME" is the mean less the latched constant over the
// counter clock, in ms ("VAL": the mean itself). Repeat mode sends the next
// run ten ticks after a result and keeps maximum, minimum and the average
// over every marker. A run that failed, timed out or (single) completed
// sends nothing more and has fired its stop event once; its state stands
// until the next start.
// Evaluate, Start and Stop run on the tick thread.
#pragma once

#include <cstdint>

#include "engine/blocks/rtd/RtdEvalBase.h"

class CAlarmResult;
class CBoolParameter;
class CBoolStatusEvent;
class CEnumResult;
class CFloatResult;
class CUint32Parameter;

// What one instance's delay evaluations work on (none owned).
struct SRtdEvalLinks {
    CAlarmResult* const* faults;  // null-ended: the pattern loss
    CUint32Parameter* constant;
    CEnumParameter* mode;
    CBoolParameter* repeat;
    CFloatResult* time;
    CFloatResult* maxTime;
    CFloatResult* minTime;
    CFloatResult* aveTime;
    CEnumResult* state;
    CBoolStatusEvent* stop;
};

class CRtdEval : public CRtdEvalBase {
public:
    CRtdEval(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type, const SRtdEvalLinks& links);

    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;
    void onStop() override;

private:
    void SendTick(bool faulted);
    void InFlight(bool faulted);
    void Complete();
    // Repeat mode: the next run after the pause.
    void Pause();
    void End(int32_t state);
    float Milliseconds(float mean) const;

    SRtdEvalLinks m_links;
    uint32_t m_nConstant;
    int32_t m_nMode;
    bool m_bRepeat;
    uint64_t m_nTotal;
    uint32_t m_nMarkersTotal;
    bool m_bEnded;
};

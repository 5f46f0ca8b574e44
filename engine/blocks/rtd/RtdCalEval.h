// The calibration of one type, a client of the instance's calibration
// trigger while its type is the committed one: with the module's own
// interface looped, it sends the type's markers one at a time and shows
// their mean count as "RTD:CAL:TIME", the module's own delay in counter
// ticks. A pattern loss on a send tick fails it, a marker not back within
// 100 ticks times it out; either way, or once complete, it sends nothing
// more and has fired its stop event once.
// Evaluate, Start and Stop run on the tick thread.
#pragma once

#include <cstdint>

#include "engine/blocks/rtd/RtdEvalBase.h"

class CAlarmResult;
class CBoolStatusEvent;
class CEnumResult;
class CUint32Result;

// What one instance's calibrations work on (none owned).
struct SRtdCalLinks {
    CAlarmResult* const* faults;  // null-ended: the pattern loss
    CUint32Result* time;
    CEnumResult* state;
    CBoolStatusEvent* stop;
};

class CRtdCalEval : public CRtdEvalBase {
public:
    CRtdCalEval(CEvaluationManager* manager, CTrigger* trigger, const SRtdType& type, const SRtdCalLinks& links);

    void Evaluate() override;
    void InvalidateResults() override;

protected:
    void onStart() override;

private:
    void End(int32_t state);

    SRtdCalLinks m_links;
    bool m_bEnded;
};

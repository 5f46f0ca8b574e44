// What both jitter scans do alike: the results they restart and fill point
// by point, the step that applies a point's settings and starts its
// measurement, the move to the next point with the verdict over every
// stored value after the last, the ends and the withdrawal. Each scan names
// its state values and the numbers of its applying, measuring and ending
// steps.
#pragma once

#include <cstdint>

#include "engine/blocks/sequence/WorkerSequence.h"

class CEnumResult;
class CFloatArrayResult;
class CLineList;
class CUint32Result;

class CScanSequence : public CWorkerSequence {
public:
    ~CScanSequence() override;

protected:
    struct SScanValues {
        int32_t running, passed, failed, error, stopped;  // of the state result
        uint32_t applying, measuring, ending;             // steps
    };

    CScanSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CSequenceClient* client,
                  CBoolParameter* enable, CEnumResult* state, CUint32Result* resultNumber, CFloatArrayResult* value,
                  const CLineList* mask, int32_t count, const SScanValues& values);

    // At the start: the first point, no values, result number 0, running.
    void Restart();
    // Once the applying step's worker has ended: the point's measurement, or
    // after a refusal, whose settings were restored, the error with no
    // further transaction.
    void Applied();
    // The state, the client stopped, then the ending transaction.
    void End(int32_t state);
    // The state and the client stopped, with no further transaction.
    void Abandon(int32_t state);
    // The next point's settings, or after the last the verdict and the
    // ending transaction.
    void NextPoint();
    // Whether point i's stored value fails the mask.
    virtual bool Fails(uint32_t i) const = 0;

    bool InLastStep() const override;
    void onWithdrawn() override;

    CEnumResult* m_pState;
    CUint32Result* m_pResultNumber;
    CFloatArrayResult* m_pValue;
    const CLineList* m_pMask;
    uint32_t m_nCount;

    uint32_t m_nStep = 0;
    uint32_t m_nTicks = 0;
    uint32_t m_nIndex = 0;

private:
    SScanValues m_values;
};

#include "engine/blocks/path/PointerEval.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

namespace {

struct STuRate {
    int32_t vcType;
    double kbits;
};

const STuRate kTuRates[] = {
#define TU_RATE(Type, Kbits) {Type, Kbits},
#include "engine/blocks/path/TuPointerRates.def"
};

}  // namespace

CPointerEval::CPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                           CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent,
                           CUint32Result* njeCount, CUint32Result* njeSeconds, CUint32Event* njeEvent,
                           CUint32Result* sum, CInt32Result* difference, CFloatResult* offset, CCountSample* pjeSample,
                           CCountSample* njeSample, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppAlarmList(alarmList), m_pPjeSample(pjeSample), m_pNjeSample(njeSample),
      m_pPjeCount(pjeCount), m_pPjeEvent(pjeEvent), m_pNjeCount(njeCount), m_pNjeEvent(njeEvent), m_pSum(sum),
      m_pDifference(difference), m_pPjeSeconds(pjeSeconds), m_pNjeSeconds(njeSeconds), m_nPjeAccumulator(0),
      m_nNjeAccumulator(0), m_pOffset(offset), m_dRate(0.0)
{
    setName("CPointerEval");
    AttachEnabling(CEnabling(enable));
}

CPointerEval::~CPointerEval()
{
    DetachEnabling();
}

double CPointerEval::Offset(uint32_t pje, uint32_t nje, int32_t elapsed, double rateKbits)
{
    // Each count as a double first: more PJE than NJE is a negative offset.
    const double difference = static_cast<double>(nje) - static_cast<double>(pje);
    const double ticksTimesRate = static_cast<double>(elapsed) * rateKbits;
    if (ticksTimesRate == 0.0)
        return 0.0;
    return difference * 80000.0 / ticksTimesRate;
}

void CPointerEval::Book(uint32_t* accumulator, CUint32Result* count, CUint32Result* seconds, CUint32Event* event)
{
    if (*accumulator == 0)
        return;
    count->Write(count->Read(0) + *accumulator, 0);
    seconds->Write(seconds->Read(0) + 1, 0);
    event->Write(getElapsedTime(), *accumulator);
    *accumulator = 0;
}

void CPointerEval::Evaluate()
{
    if (!IsInhibited(m_ppAlarmList)) {
        m_nPjeAccumulator += m_pPjeSample->Read();
        m_nNjeAccumulator += m_pNjeSample->Read();
    }
    if (!isSecondBoundary())
        return;

    Book(&m_nPjeAccumulator, m_pPjeCount, m_pPjeSeconds, m_pPjeEvent);
    Book(&m_nNjeAccumulator, m_pNjeCount, m_pNjeSeconds, m_pNjeEvent);
    const uint32_t pje = m_pPjeCount->Read(0);
    const uint32_t nje = m_pNjeCount->Read(0);
    m_pSum->Write(pje + nje, 0);
    m_pDifference->Write(static_cast<int32_t>(pje - nje), 0);

    const auto elapsed = static_cast<int32_t>(getElapsedTime());
    if (!m_pPjeCount->IsValid(0) || !m_pNjeCount->IsValid(0))
        return;
    m_pOffset->Write(static_cast<float>(Offset(pje, nje, elapsed, m_dRate)), 0);
}

void CPointerEval::Enable()
{
    CEvaluation::Enable();
    m_pPjeCount->Write(0, 0);
    m_pPjeSeconds->Write(0, 0);
    m_pNjeCount->Write(0, 0);
    m_pNjeSeconds->Write(0, 0);
    m_pPjeSample->Register();
    m_pNjeSample->Register();
}

void CPointerEval::Disable()
{
    CEvaluation::Disable();
    m_pPjeSample->Unregister();
    m_pNjeSample->Unregister();
}

void CPointerEval::InvalidateResults()
{
    m_pPjeCount->Invalidate(0);
    m_pPjeSeconds->Invalidate(0);
    m_pNjeCount->Invalidate(0);
    m_pNjeSeconds->Invalidate(0);
    m_pSum->Invalidate(0);
    m_pDifference->Invalidate(0);
    m_pOffset->Invalidate(0);
}

void CPointerEval::onStart()
{
    m_dRate = ContainerRate();
    m_pOffset->Write(0.0f, 0);
    InvalidateResults();
    m_nPjeAccumulator = 0;
    m_nNjeAccumulator = 0;
}

// ---- The kinds

CAuPointerEval::CAuPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                               CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent,
                               CUint32Result* njeCount, CUint32Result* njeSeconds, CUint32Event* njeEvent,
                               CUint32Result* sum, CInt32Result* difference, CFloatResult* offset,
                               CCountSample* pjeSample, CCountSample* njeSample, CEnumParameter* type,
                               CBoolParameter* enable)
    : CPointerEval(manager, trigger, alarmList, pjeCount, pjeSeconds, pjeEvent, njeCount, njeSeconds, njeEvent, sum,
                   difference, offset, pjeSample, njeSample, enable),
      m_pType(type)
{
    setName("CAuPointerEval");
}

CAuPointerEval::~CAuPointerEval() = default;

CTuPointerEval::CTuPointerEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* alarmList,
                               CUint32Result* pjeCount, CUint32Result* pjeSeconds, CUint32Event* pjeEvent,
                               CUint32Result* njeCount, CUint32Result* njeSeconds, CUint32Event* njeEvent,
                               CUint32Result* sum, CInt32Result* difference, CFloatResult* offset,
                               CCountSample* pjeSample, CCountSample* njeSample, CEnumParameter* type,
                               CBoolParameter* enable)
    : CPointerEval(manager, trigger, alarmList, pjeCount, pjeSeconds, pjeEvent, njeCount, njeSeconds, njeEvent, sum,
                   difference, offset, pjeSample, njeSample, enable),
      m_pType(type)
{
    setName("CTuPointerEval");
}

CTuPointerEval::~CTuPointerEval() = default;

double CTuPointerEval::RateOf(int32_t vcType)
{
    for (const STuRate& row : kTuRates)
        if (row.vcType == vcType)
            return row.kbits;
    return 0.0;
}

double CTuPointerEval::ContainerRate() const
{
    return RateOf(m_pType->Read(0));
}

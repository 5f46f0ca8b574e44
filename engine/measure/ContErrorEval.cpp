#include "engine/measure/ContErrorEval.h"

#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CContErrorEval::CContErrorEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CCountSample* sample,
                               CBoolResult* current, CBoolParameter* enable)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pSample(sample), m_pCurrent(current), m_nAccumulator(0),
      m_nPasses(0)
{
    setName("CContErrorEval");
    AttachEnabling(CEnabling(enable));
}

CContErrorEval::CContErrorEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CCountSample* sample,
                               CBoolResult* current, CEnumParameter* value, const int32_t* list)
    : CContEvaluation(manager), m_ppInhibitList(inhibitList), m_pSample(sample), m_pCurrent(current), m_nAccumulator(0),
      m_nPasses(0)
{
    setName("CContErrorEval");
    if (value != nullptr)
        AttachEnabling(CEnabling(value, list));
}

CContErrorEval::~CContErrorEval()
{
    DetachEnabling();
}

void CContErrorEval::Evaluate()
{
    const bool inhibited = IsInhibited(m_ppInhibitList);
    const uint32_t period = isRapidUpdate() ? kRapidPeriod : kPeriod;
    if (!inhibited) {
        // Saturating: a sum that wrapped to 0 would hide the errors.
        const uint32_t count = m_pSample->Read();
        m_nAccumulator = count > UINT32_MAX - m_nAccumulator ? UINT32_MAX : m_nAccumulator + count;
    }
    // Inhibited passes count too, so the periods stay aligned to Enable.
    ++m_nPasses;
    if (m_nPasses % period == 0) {
        m_pCurrent->Write(m_nAccumulator != 0, 0);
        m_nAccumulator = 0;
    }
    m_pCurrent->WriteSuppressed(inhibited, 0);
}

void CContErrorEval::Enable()
{
    // Reset before joining the pass: the tick thread owns them from then on.
    m_nAccumulator = 0;
    m_nPasses = 0;
    m_pCurrent->Write(false, 0);
    m_pSample->Register();
    CEvaluation::Enable();
}

void CContErrorEval::Disable()
{
    CEvaluation::Disable();
    m_pSample->Unregister();
}

void CContErrorEval::InvalidateResults()
{
    m_pCurrent->Invalidate(0);
}

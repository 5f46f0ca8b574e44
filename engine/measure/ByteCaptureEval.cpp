#include "engine/measure/ByteCaptureEval.h"

#include "engine/core/StatusEvent.h"
#include "engine/measure/Event.h"

namespace {

const uint32_t kValues = 253;
const uint32_t kValueStep = 19;

}  // namespace

CByteCapEval::CByteCapEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                           CUint32Event* valueEvent, CBoolStatusEvent* doneEvent, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pValueEvent(valueEvent), m_nPasses(0),
      m_pDoneEvent(doneEvent)
{
    setName("CByteCapEval");
    AttachEnabling(CEnabling(enable));
}

CByteCapEval::~CByteCapEval()
{
    DetachEnabling();
}

void CByteCapEval::onStart()
{
    InvalidateResults();
    m_nPasses = 0;
}

void CByteCapEval::Evaluate()
{
    if (IsInhibited(m_ppInhibitList))
        return;
    // Past the series the count only needs to stay past it.
    if (m_nPasses <= kValues)
        ++m_nPasses;
    if (m_nPasses > kValues) {
        if (m_pDoneEvent != nullptr)
            m_pDoneEvent->FireEvent();
        return;
    }
    if (m_pValueEvent != nullptr)
        m_pValueEvent->Write(getElapsedTime(), kValueStep * m_nPasses);
}

#include "engine/measure/TestTimeEval.h"

#include <ctime>

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

CStartEval::CStartEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Result* start)
    : CMeasEvaluation(manager, trigger), m_pStart(start)
{
    setName("CStartEval");
    AttachEnabling(CEnabling());
}

CStartEval::~CStartEval()
{
    DetachEnabling();
}

void CStartEval::InvalidateResults()
{
    m_pStart->Invalidate(0);
}

void CStartEval::onStart()
{
    InvalidateResults();
    m_pStart->Write(static_cast<uint32_t>(std::time(nullptr)), 0);
}

CElapsedEval::CElapsedEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Result* elapsed)
    : CMeasEvaluation(manager, trigger), m_pElapsed(elapsed)
{
    setName("CElapsedEval");
    AttachEnabling(CEnabling());
}

CElapsedEval::~CElapsedEval()
{
    DetachEnabling();
}

void CElapsedEval::Evaluate()
{
    const uint32_t elapsed = getElapsedTime();
    if (isSecondBoundary() && elapsed != 0)
        m_pElapsed->Write(elapsed / 10, 0);
}

void CElapsedEval::InvalidateResults()
{
    m_pElapsed->Invalidate(0);
}

void CElapsedEval::onStart()
{
    InvalidateResults();
    m_pElapsed->Write(0, 0);
}

CRemainingEval::CRemainingEval(CEvaluationManager* manager, CTrigger* trigger, CUint32Parameter* runTime,
                               CUint32Result* remaining, CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_pRemaining(remaining), m_pRunTime(runTime), m_nRunTime(0)
{
    setName("CRemainingEval");
    AttachEnabling(CEnabling(enable));
}

CRemainingEval::~CRemainingEval()
{
    DetachEnabling();
}

void CRemainingEval::Evaluate()
{
    const uint32_t elapsed = getElapsedTime();
    if (isSecondBoundary() && elapsed != 0)
        m_pRemaining->Write(RemainingSeconds(m_nRunTime, elapsed), 0);
}

void CRemainingEval::InvalidateResults()
{
    m_pRemaining->Invalidate(0);
}

void CRemainingEval::onStart()
{
    InvalidateResults();
    m_nRunTime = m_pRunTime->Read(0);
    m_pRemaining->Write(m_nRunTime, 0);
}

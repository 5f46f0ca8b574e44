#include "engine/measure/VoltageEval.h"

#include <cstdint>

#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

CVoltageEval::CVoltageEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                           CFloatResult* first, CFloatResult* second, CFloatResult* third, CFloatResult* fourth,
                           CUint32Sample* firstSample, CUint32Sample* secondSample, CUint32Sample* thirdSample,
                           CBoolParameter* enable)
    : CMeasEvaluation(manager, trigger), m_ppInhibitList(inhibitList), m_pFirst(first), m_pSecond(second),
      m_pThird(third), m_pFourth(fourth), m_pFirstSample(firstSample), m_pSecondSample(secondSample),
      m_pThirdSample(thirdSample)
{
    setName("CVoltageEval");
    AttachEnabling(CEnabling(enable));
}

CVoltageEval::~CVoltageEval()
{
    DetachEnabling();
}

void CVoltageEval::Evaluate()
{
    if (IsInhibited(m_ppInhibitList)) {
        InvalidateResults();
        return;
    }
    const uint32_t first = m_pFirstSample->Read();
    const uint32_t second = m_pSecondSample->Read();
    // Held at the largest value rather than wrapping to a small one.
    const uint32_t sum = second > UINT32_MAX - first ? UINT32_MAX : first + second;
    m_pFirst->Write(static_cast<float>(first), 0);
    m_pSecond->Write(static_cast<float>(second), 0);
    m_pThird->Write(static_cast<float>(sum), 0);
    m_pFourth->Write(static_cast<float>(m_pThirdSample->Read()), 0);
}

void CVoltageEval::Enable()
{
    CEvaluation::Enable();
    m_pFirstSample->Register();
    m_pSecondSample->Register();
    m_pThirdSample->Register();
}

void CVoltageEval::Disable()
{
    CEvaluation::Disable();
    m_pFirstSample->Unregister();
    m_pSecondSample->Unregister();
    m_pThirdSample->Unregister();
}

void CVoltageEval::InvalidateResults()
{
    m_pFirst->Invalidate(0);
    m_pSecond->Invalidate(0);
    m_pThird->Invalidate(0);
    m_pFourth->Invalidate(0);
}

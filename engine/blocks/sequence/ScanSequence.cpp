/*
 * Carries a scan from point to point using the step numbers and state values its subclass hands
 * in. After Restart, each point goes through the applying step, Applied, the subclass's
 * measurement and NextPoint; End, Abandon and onWithdrawn lead to the ending step early.
 */
#include "engine/blocks/sequence/ScanSequence.h"

#include "engine/measure/Result.h"

CScanSequence::CScanSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                             CSequenceClient* client, CBoolParameter* enable, CEnumResult* state,
                             CUint32Result* resultNumber, CFloatArrayResult* value, const CLineList* mask,
                             int32_t count, const SScanValues& values)
    : CWorkerSequence(manager, stopEvent, run, client, enable), m_pState(state), m_pResultNumber(resultNumber),
      m_pValue(value), m_pMask(mask), m_nCount(count > 0 ? static_cast<uint32_t>(count) : 0), m_values(values)
{
}

CScanSequence::~CScanSequence()
{
    JoinWorker();
}

void CScanSequence::Restart()
{
    m_nTicks = 0;
    m_nIndex = 0;
    m_pValue->Invalidate(0);
    m_pResultNumber->Invalidate(0);
    m_pResultNumber->Write(0, 0);
    m_pState->Invalidate(0);
    m_pState->Write(m_values.running, 0);
}

void CScanSequence::Applied()
{
    if (WriteAccepted()) {
        m_nTicks = 0;
        StartClient();
        m_nStep = m_values.measuring;
    } else {
        Abandon(m_values.error);
    }
}

void CScanSequence::End(int32_t state)
{
    // Sets the ending step first, because the worker's WriteStep chooses its writes by the step.
    Abandon(state);
    StartWorker();
}

void CScanSequence::Abandon(int32_t state)
{
    m_pState->Write(state, 0);
    StopClient();
    m_nStep = m_values.ending;
}

void CScanSequence::NextPoint()
{
    m_nTicks = 0;
    ++m_nIndex;
    // The index has already advanced, so this is the number of finished points: 1 after the first.
    m_pResultNumber->Write(m_nIndex, 0);
    if (m_nIndex < m_nCount) {
        m_nStep = m_values.applying;
    } else {
        int32_t verdict = m_values.passed;
        // Without a mask the loop does not run and the verdict stays passed; otherwise one failing
        // point decides it.
        for (uint32_t i = 0; i < m_nCount && m_pMask != nullptr; ++i) {
            if (Fails(i)) {
                verdict = m_values.failed;
                break;
            }
        }
        m_pState->Write(verdict, 0);
        m_nStep = m_values.ending;
    }
    StartWorker();
}

bool CScanSequence::InLastStep() const
{
    return m_nStep == m_values.ending;
}

void CScanSequence::onWithdrawn()
{
    // Only a running state becomes stopped; a verdict or error already shown is kept.
    if (m_pState->Read(0) == m_values.running)
        m_pState->Write(m_values.stopped, 0);
    m_nStep = m_values.ending;
}

/*
 * Runs a step's settings as one write transaction on a worker thread. StartWorker launches Run,
 * which lets WriteStep fill the transaction, votes, and then executes or recovers it.
 */
#include "engine/blocks/sequence/LoopWorkerSequence.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"

CLoopWorkerSequence::CLoopWorkerSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                         CSequenceClient* client, CBoolParameter* enable)
    : COnceClientSequence(manager, stopEvent, run, client, enable), CThread(1),
      m_pParams(run != nullptr ? run->getManager() : nullptr)
{
}

CLoopWorkerSequence::~CLoopWorkerSequence()
{
    JoinWorker();
}

bool CLoopWorkerSequence::WordFound(const CBoolResult* lss)
{
    // Suppression is tested first: a suppressed loss result never counts as a found word, whatever
    // its value.
    return !lss->ReadSuppressed(0) && !lss->Read(0);
}

void CLoopWorkerSequence::StartWorker()
{
    if (!WorkerRunning())
        Start(nullptr);
}

void CLoopWorkerSequence::StartClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStart();
}

void CLoopWorkerSequence::StopClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStop();
}

void CLoopWorkerSequence::FireStop()
{
    if (m_pStopEvent != nullptr)
        m_pStopEvent->FireEvent();
}

void CLoopWorkerSequence::Run(void*)
{
    bool accepted = false;
    // Without a run parameter there is no manager: WriteStep and both vote hooks are skipped and
    // the step counts as refused.
    if (m_pParams != nullptr) {
        CWriteTransaction transaction(m_pParams, 0);
        WriteStep(0);
        accepted = transaction.Vote();
        if (accepted) {
            onAccepted();
            transaction.Execute();
        } else {
            transaction.Recover();
            onRefused();
        }
    }
    // Stored after the transaction object is gone and before the hook, so onTransactionEnd already
    // sees this step's outcome.
    m_bWriteAccepted.store(accepted);
    onTransactionEnd();
}

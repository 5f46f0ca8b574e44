#include "engine/blocks/sequence/WorkerSequence.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

std::atomic<unsigned long> s_nSettlingMs{1000};

}  // namespace

CWorkerSequence::CWorkerSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                 CSequenceClient* client, CBoolParameter* enable)
    : COnceClientSequence(manager, stopEvent, run, client, enable), CThread(1),
      m_pParams(run != nullptr ? run->getManager() : nullptr)
{
}

CWorkerSequence::~CWorkerSequence()
{
    JoinWorker();
}

void CWorkerSequence::SetSettlingTime(unsigned long ms)
{
    s_nSettlingMs.store(ms);
}

unsigned long CWorkerSequence::SettlingTime()
{
    return s_nSettlingMs.load();
}

void CWorkerSequence::StartWorker()
{
    if (!WorkerRunning())
        Start(nullptr);
}

void CWorkerSequence::StopClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStop();
}

void CWorkerSequence::StartClient()
{
    if (m_pClient != nullptr)
        m_pClient->SequenceStart();
}

void CWorkerSequence::JoinWorker()
{
    CThread::Stop(true);
}

void CWorkerSequence::Run(void*)
{
    bool accepted = false;
    if (m_pParams != nullptr) {
        CWriteTransaction transaction(m_pParams, 0);
        WriteStep(0);
        accepted = transaction.Commit();
    }
    m_bWriteAccepted.store(accepted);
    if (accepted)
        CThread::Sleep(SettlingTime());
}

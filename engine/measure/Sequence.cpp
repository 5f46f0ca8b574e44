/*
 * Turns settings changed in a write transaction into starts, steps and stops on the tick thread.
 * Execute only records the wanted state; the next Sequence call compares it with the running
 * state, carries out a change and then runs one step. The two sides share just the two atomic
 * flags, so Execute never waits for a step in progress. The client form adds taking over and
 * releasing a client at the start and stop.
 */
#include "engine/measure/Sequence.h"

#include "engine/core/Parameter.h"
#include "engine/measure/SequenceManager.h"

CSequence::CSequence(CSequenceManager* manager) : m_pSequenceManager(manager)
{
    if (m_pSequenceManager != nullptr)
        m_pSequenceManager->Register(this);
}

CSequence::~CSequence()
{
    if (m_pSequenceManager != nullptr)
        m_pSequenceManager->Unregister(this);
}

COnceSequence::COnceSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                             CBoolParameter* enable)
    : CSequence(manager), m_pStopEvent(stopEvent), m_pRun(run), m_pEnable(enable), m_bRunning(false),
      m_bRequested(false)
{
    setName("COnceSequence");
    if (m_pRun != nullptr)
        m_pRun->Register(this);
    if (m_pEnable != nullptr)
        m_pEnable->Register(this);
}

COnceSequence::~COnceSequence()
{
    if (m_pEnable != nullptr)
        m_pEnable->Unregister(this);
    if (m_pRun != nullptr)
        m_pRun->Unregister(this);
}

bool COnceSequence::Enabled() const
{
    // A missing enable parameter means that only the run parameter decides.
    return m_pEnable == nullptr || m_pEnable->Read(0);
}

bool COnceSequence::Execute()
{
    // The request always follows the settings: a run set and cleared again
    // before the next pass withdraws its start, so no sequence ever runs on
    // with its run parameter false.
    m_bRequested.store(Enabled() && m_pRun != nullptr && m_pRun->Read(0));
    return true;
}

bool COnceSequence::IsPending() const
{
    // Without a manager this answers false whatever the flags say, so a sequence that no manager
    // steps is not waited for.
    return m_pSequenceManager != nullptr && m_bRunning.load() != m_bRequested.load();
}

void COnceSequence::Sequence()
{
    COSMutexGuard guard(m_mutex);
    // Read once, so that the start or stop and the step below act on the same request even if
    // Execute stores a new one meanwhile; that one is taken up in the next pass.
    const bool requested = m_bRequested.load();
    if (m_bRunning.load() != requested) {
        if (requested)
            SequenceStart();
        else
            SequenceStop();
    }
    // m_bRunning is read again because the start above may just have set it: a sequence takes its
    // first step in the pass that starts it, and none in the pass that stops it.
    if (requested && m_bRunning.load())
        SequenceUpdate();
}

void COnceSequence::SequenceStart()
{
    m_bRunning.store(true);
}

void COnceSequence::SequenceStop()
{
    m_bRunning.store(false);
}

COnceClientSequence::COnceClientSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                         CSequenceClient* client, CBoolParameter* enable)
    : COnceSequence(manager, stopEvent, run, enable), m_pClient(client)
{
    setName("COnceClientSequence");
}

void COnceClientSequence::SequenceStart()
{
    // The base call marks the sequence as running even when there is no client. Sequence calls
    // this with m_mutex held, so a client that locks its own mutex in EnableSequence does so
    // inside this one.
    COnceSequence::SequenceStart();
    if (m_pClient != nullptr)
        m_pClient->EnableSequence();
}

void COnceClientSequence::SequenceStop()
{
    COnceSequence::SequenceStop();
    if (m_pClient != nullptr)
        m_pClient->DisableSequence();
}

uint32_t COnceClientSequence::getClientElapsedTime() const
{
    return m_pClient != nullptr ? m_pClient->getClientElapsedTime() : 0;
}

bool COnceClientSequence::isClientSecondBoundary() const
{
    return m_pClient != nullptr && m_pClient->isClientSecondBoundary();
}

/*
 * Holds the moves that loop sequences share: starting a step's worker, ending with a state and
 * judging the received word. AfterStep and AfterSetUp ask EndIfRefused first, so a refused
 * transaction leads to the stopped step in place of the next one. Sequences that share a request
 * form a ring through m_pNextOnRequest, in which one alone points to itself.
 */
#include "engine/blocks/sequence/LoopSequenceBase.h"

#include "engine/measure/Result.h"

CLoopSequenceBase::CLoopSequenceBase(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                                     CSequenceClient* client, const SLoopSettings& settings, CBoolResult* loss,
                                     CEnumResult* state, CBoolParameter* enable, uint32_t stopped)
    : CWorkerSequence(manager, stopEvent, run, client, enable, NO_SETTLING), m_settings(settings), m_pLoss(loss),
      m_pState(state), m_nStopped(stopped)
{
}

CLoopSequenceBase::~CLoopSequenceBase()
{
    JoinWorker();
    CLoopSequenceBase* previous = m_pNextOnRequest;
    // In a ring A, B, C the removal of B starts at C, stops at A and links A to C.
    while (previous->m_pNextOnRequest != this)
        previous = previous->m_pNextOnRequest;
    previous->m_pNextOnRequest = m_pNextOnRequest;
}

void CLoopSequenceBase::ShareRequestWith(CLoopSequenceBase* other)
{
    // Only a sequence still alone is linked in; relinking one already in a ring would break that
    // ring.
    if (other == nullptr || other == this || m_pNextOnRequest != this)
        return;
    m_pNextOnRequest = other->m_pNextOnRequest;
    other->m_pNextOnRequest = this;
}

bool CLoopSequenceBase::RequestHeldByAnother() const
{
    for (const CLoopSequenceBase* s = m_pNextOnRequest; s != this; s = s->m_pNextOnRequest)
        if (s->IsRunning())
            return true;
    return false;
}

bool CLoopSequenceBase::WordFound() const
{
    // A suppressed or unbound loss result counts as no word found.
    return m_pLoss != nullptr && !m_pLoss->ReadSuppressed(0) && !m_pLoss->Read(0);
}

void CLoopSequenceBase::ShowState(int32_t state)
{
    if (m_pState != nullptr)
        m_pState->Write(state, 0);
}

int32_t CLoopSequenceBase::State() const
{
    return m_pState != nullptr ? m_pState->Read(0) : 0;
}

void CLoopSequenceBase::RestartState(int32_t state)
{
    if (m_pState != nullptr)
        m_pState->Invalidate(0);
    // Comes after the invalidation, which would otherwise hit the new state.
    ShowState(state);
}

void CLoopSequenceBase::StartStep(uint32_t step)
{
    m_nStep = step;
    StartWorker();
}

void CLoopSequenceBase::EndWith(int32_t state)
{
    ShowState(state);
    StartStep(m_nStopped);
}

bool CLoopSequenceBase::EndIfRefused(int32_t error)
{
    if (WriteAccepted())
        return false;
    EndWith(error);
    return true;
}

void CLoopSequenceBase::AfterStep(uint32_t next, int32_t error)
{
    if (EndIfRefused(error))
        return;
    m_nTicks = 0;
    m_nStep = next;
}

void CLoopSequenceBase::AfterSetUp(bool check, uint32_t loopCheck, uint32_t configuring, int32_t error)
{
    if (check)
        AfterStep(loopCheck, error);
    else if (!EndIfRefused(error))
        StartStep(configuring);
}

void CLoopSequenceBase::LoopCheck(uint32_t configuring, int32_t present, int32_t running)
{
    // Earlier ticks are only counted; the word is looked at once, on tick kCheckTicks.
    if (++m_nTicks < kCheckTicks)
        return;
    if (WordFound()) {
        EndWith(present);
    } else {
        ShowState(running);
        StartStep(configuring);
    }
}

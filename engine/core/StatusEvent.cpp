/*
 * Runs queued setting changes one at a time on the head queue's thread. FireEvent numbers a firing
 * and queues the event; the head wakes, takes the oldest entry and calls Execute, which for the
 * bool and enum kinds writes inside a voted transaction. A sub-queue has no thread: adding an
 * event to it also fires a CSubStatusEvent into the parent, and running that one runs one entry of
 * the sub-queue. The counters m_nFired, m_nVoted and m_nRun let other threads follow a firing by
 * its number.
 */
#include "engine/core/StatusEvent.h"

#include "engine/core/EraseAll.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

const int kStatusBits = 32;

}  // namespace

CStatusEventQueue::CStatusEventQueue() : m_status(0) {}

CStatusEventQueue::~CStatusEventQueue()
{
    COSMutexGuard guard(m_lock);
    m_queue.clear();
}

void CStatusEventQueue::processEvents()
{
    CStatusEvent* event = nullptr;
    {
        COSMutexGuard guard(m_lock);
        if (!m_queue.empty()) {
            event = m_queue.front();
            m_queue.pop_front();
            // Set in the same hold of the lock as the pop, so IsIdle cannot see an empty queue and
            // miss the event about to run.
            m_bRunning = true;
        }
    }
    // A wake-up can find the queue empty when RemoveEvent has withdrawn the entry it was counted
    // for.
    if (event == nullptr)
        return;

    // Runs are numbered from 1 like firings: after two runs this is 3. Refused below compares with
    // this number, so an earlier refusal does not hold back this run's bit.
    const uint64_t run = event->m_nRun.load() + 1;
    event->Execute();
    if (event->getUpdateStatus() && event->getStatusBit() < kStatusBits && !event->Refused(run)) {
        // Bit 3 gives mask 8. The range test comes first because shifting a 32-bit value by 32 or
        // more is undefined.
        const uint32_t mask = uint32_t(1) << event->getStatusBit();
        if (event->getAction())
            m_status.fetch_or(mask);
        else
            m_status.fetch_and(~mask);
    }
    // Raised only after the status word is updated, since IsCarriedOut takes this count as proof
    // that the bit already reads right.
    event->m_nRun.fetch_add(1);
    COSMutexGuard guard(m_lock);
    m_bRunning = false;
}

void CStatusEventQueue::RemoveEvent(CStatusEvent* event)
{
    COSMutexGuard guard(m_lock);
    EraseAll(m_queue, event);
}

bool CStatusEventQueue::IsIdle()
{
    COSMutexGuard guard(m_lock);
    return m_queue.empty() && !m_bRunning;
}

CStatusEventQueueHead::CStatusEventQueueHead() : CThread(1), m_wake(0, 100) {}

CStatusEventQueueHead::~CStatusEventQueueHead()
{
    // The thread must end here, while m_wake still exists; the base destructors run after it is
    // gone.
    Stop(true);
}

void CStatusEventQueueHead::Stop(bool wait)
{
    if (!IsRunning())
        return;
    // Clear the run flag first, then wake the waiting thread, so that the
    // wake-up cannot be taken by a pass that still sees the flag set.
    CThread::Stop(false);
    m_wake.Release();
    if (wait)
        WaitForStop();
}

void CStatusEventQueueHead::Run(void*)
{
    while (ShouldRun()) {
        m_wake.Wait();
        // Stop releases the semaphore too, so this wake-up may be the request to end.
        if (!ShouldRun())
            break;
        processEvents();
    }
}

void CStatusEventQueueHead::AddEvent(CStatusEvent* event)
{
    COSMutexGuard guard(m_lock);
    m_queue.push_back(event);
    // One release per entry: three firings before the thread wakes still give three passes.
    m_wake.Release();
}

CStatusEvent::CStatusEvent(CStatusEventQueue* queue, uint8_t bit)
    : m_pQueue(queue), m_nStatusBit(bit), m_bUpdateStatus(true)
{
}

CStatusEvent::CStatusEvent(CStatusEventQueue* queue) : m_pQueue(queue), m_nStatusBit(0), m_bUpdateStatus(false) {}

CStatusEvent::~CStatusEvent()
{
    if (m_pQueue != nullptr)
        m_pQueue->RemoveEvent(this);
}

uint64_t CStatusEvent::FireEvent()
{
    if (m_pQueue == nullptr)
        return m_nFired.load();
    // Counted before it is queued, so that the runs never pass the firings.
    const uint64_t firing = m_nFired.fetch_add(1) + 1;
    m_pQueue->AddEvent(this);
    return firing;
}

bool CStatusEvent::IsCarriedOut(uint64_t firing) const
{
    // With three runs done, firing 4 is not carried out whatever the other tests say; they count
    // only once the run is over.
    return m_nRun.load() >= firing && (m_pQueue == nullptr || m_pQueue->IsSummarised()) && !IsPending();
}

bool CStatusEvent::Refused(uint64_t firing, std::string* reason) const
{
    COSMutexGuard guard(m_refusalLock);
    // m_nRefused starts at 0, so without the first test firing 0 would match an event that was
    // never refused.
    if (firing == 0 || m_nRefused != firing)
        return false;
    if (reason != nullptr)
        *reason = m_refusal;
    return true;
}

void CStatusEvent::WriteAsTransaction(CParameter* parameter, uint8_t group, const std::function<void()>& write)
{
    if (parameter == nullptr || parameter->getManager() == nullptr)
        return;
    // The run under way: only the queue's thread runs the event.
    const uint64_t run = m_nRun.load() + 1;
    CWriteTransaction transaction(parameter->getManager(), group);
    write();
    std::string refusal;
    if (!transaction.Vote(&refusal)) {
        transaction.Recover();
        {
            // Stored before m_nVoted is raised, so a thread that sees IsVoted turn true already
            // finds the refusal.
            COSMutexGuard guard(m_refusalLock);
            m_nRefused = run;
            m_refusal = refusal;
        }
        m_nVoted.store(run);
        return;
    }
    m_nVoted.store(run);
    transaction.Execute();
}

CBoolStatusEvent::CBoolStatusEvent(CStatusEventQueue* queue, uint8_t bit, CBoolParameter* parameter, bool value,
                                   uint8_t group)
    : CStatusEvent(queue, bit), m_pParameter(parameter), m_bValue(value), m_nGroup(group)
{
}

void CBoolStatusEvent::Execute()
{
    WriteAsTransaction(m_pParameter, m_nGroup, [this] { m_pParameter->Write(m_bValue, m_nGroup); });
}

bool CBoolStatusEvent::WouldBeRefused(std::string* reason)
{
    if (m_pParameter == nullptr || m_pParameter->getManager() == nullptr)
        return false;
    std::string refusal;
    CWriteTransaction trial(m_pParameter->getManager(), m_nGroup);
    m_pParameter->Write(m_bValue, m_nGroup);
    const bool refused = !trial.Test(&refusal);
    trial.Recover();
    if (refused && reason != nullptr)
        *reason = refusal;
    return refused;
}

bool CBoolStatusEvent::Holds()
{
    // An entry still queued could change the same parameter after this check, so the whole queue
    // must be idle, not just this event.
    if (m_pQueue == nullptr || m_pParameter == nullptr || !m_pQueue->IsIdle() || !IsCarriedOut(getFired()))
        return false;
    // Picks out the event's own bit: a status word of 4 with bit 2 gives 1, which matches the
    // value true.
    if (m_bUpdateStatus && m_nStatusBit < kStatusBits &&
        (((m_pQueue->getStatus() >> m_nStatusBit) & 1u) != 0) != m_bValue)
        return false;
    return m_pParameter->Read(m_nGroup) == m_bValue;
}

bool CBoolStatusEvent::IsPending() const
{
    return m_pParameter != nullptr && m_pParameter->HasPendingChange();
}

CEnumStatusEvent::CEnumStatusEvent(CStatusEventQueue* queue, CEnumParameter* parameter, int32_t value, uint8_t group)
    : CStatusEvent(queue), m_pParameter(parameter), m_nValue(value), m_nGroup(group)
{
}

void CEnumStatusEvent::Execute()
{
    WriteAsTransaction(m_pParameter, m_nGroup, [this] { m_pParameter->Write(m_nValue, m_nGroup); });
}

bool CEnumStatusEvent::IsPending() const
{
    return m_pParameter != nullptr && m_pParameter->HasPendingChange();
}

CSubStatusEvent::CSubStatusEvent(CStatusEventQueue* parent, uint8_t bit, CStatusEventQueueSub* sub)
    : CStatusEvent(parent, bit), m_pSub(sub)
{
}

// processEvents calls this with the parent's lock released, so taking the sub-queue's lock inside
// does not reverse the lock order.
void CSubStatusEvent::Execute()
{
    m_pSub->processEvents();
}

// Asked after Execute, so it covers the event just run: a word of 5 turns the parent's bit on, and
// it goes off only when the last bit is cleared.
bool CSubStatusEvent::getAction()
{
    return m_pSub->getStatus() != 0;
}

CStatusEventQueueSub::CStatusEventQueueSub(CStatusEventQueue* parent, uint8_t parentBit)
    : m_subEvent(parent, parentBit, this)
{
}

// Destroying m_subEvent withdraws its queued announcements from the parent, which therefore must
// still exist.
CStatusEventQueueSub::~CStatusEventQueueSub() = default;

void CStatusEventQueueSub::AddEvent(CStatusEvent* event)
{
    // Appended and announced under one hold of the lock, so the sub-queue's
    // events and their announcements stay paired in order.
    COSMutexGuard guard(m_lock);
    m_queue.push_back(event);
    m_subEvent.FireEvent();
}

// IsCarriedOut asks the parent's IsSummarised in turn, so nested sub-queues are checked all the
// way up to the head.
bool CStatusEventQueueSub::IsSummarised() const
{
    return m_subEvent.IsCarriedOut(m_subEvent.getFired());
}

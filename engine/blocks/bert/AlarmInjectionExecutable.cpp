/*
 * Switches alarm injectors on and off from two sides: Execute on a parameter change, and the
 * worker in Run when a counted alarm has run its length. Execute ends the alarm in force, waits
 * for the worker to let go, switches on the matching injectors and publishes them in m_active. For
 * a counted alarm it also publishes start tick, length and a new generation, which wakes the
 * worker. Whoever swaps m_active out under m_lock is the one to switch those injectors off, and
 * does so with the lock released.
 */
#include "engine/blocks/bert/AlarmInjectionExecutable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>

#include "engine/blocks/bert/AlarmExec.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/core/EraseAll.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/Port.h"

namespace {

// Turns a length into ticks: 10000 ms / 100 is a count of 100 ticks.
constexpr uint32_t kMsPerTick = 100;
// "TX:ALARM:LEN" from "100MS" to "100S".
constexpr uint32_t kLengthMs[] = {100, 1000, 10000, 100000};

}  // namespace

CAlarmInjectionExecutable::CAlarmInjectionExecutable(CEnumParameter* type, CEnumParameter* flow, CEnumParameter* length,
                                                     CBoolParameter* on, CBoolStatusEvent* stop, CPort8* tick)
    : CInjectionDispatcher(40), m_pType(type), m_pFlow(flow), m_pLength(length), m_pOn(on), m_pStop(stop),
      m_pTick(tick), m_registration(this, {type, flow, length, on})
{
    setName("CAlarmInjectionExecutable");
    // Started last, when the members that Run reads are initialised.
    Start(nullptr);
}

CAlarmInjectionExecutable::~CAlarmInjectionExecutable()
{
    // Has to happen while the members still exist, since the worker uses them until it is joined.
    Shutdown();
}

uint32_t CAlarmInjectionExecutable::LengthMs(int32_t length)
{
    // Length 2 gives 10000; -1 and 4 both give 0.
    return length >= 0 && length < static_cast<int32_t>(std::size(kLengthMs)) ? kLengthMs[length] : 0;
}

void CAlarmInjectionExecutable::Off(const std::vector<CAlarmExec*>& injectors)
{
    for (CAlarmExec* injector : injectors)
        injector->InjectOff();
}

void CAlarmInjectionExecutable::Shutdown()
{
    // The worker is joined first, so it cannot be switching injectors off at the same time. A
    // second call finds m_active empty and sends nothing.
    Stop(true);
    std::vector<CAlarmExec*> off;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        off.swap(m_active);
        m_bActive = false;
        m_bCount = false;
        ++m_nGeneration;
    }
    Off(off);
    if (!off.empty())
        m_pTick->SendNow();
}

bool CAlarmInjectionExecutable::Execute()
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_bActive) {
        m_bActive = false;
        m_bCount = false;
        // A new generation makes Counts false for the running count, and the notify below wakes
        // the worker from its poll at once.
        ++m_nGeneration;
        m_changed.notify_all();
    }
    // A count that just ended has switched its injectors off before any go on.
    m_changed.wait(lock, [this] { return !m_bBusy; });
    // Empty if the worker has already ended the count; then there is neither a pause nor a second
    // switching off.
    std::vector<CAlarmExec*> off;
    off.swap(m_active);
    lock.unlock();
    if (!off.empty()) {
        CThread::Sleep(kHandOverMs);
        Off(off);
    }
    if (!m_pOn->Read(0))
        return true;

    const bool counted = m_pFlow->Read(0) == INJ_ALM_CNT;
    uint8_t start = 0;
    if (counted) {
        // Start right after a tick boundary, or after 100 polls all the same.
        // The count runs from that tick, however late the worker first looks.
        start = m_pTick->Read();
        for (int poll = 0; poll < kTickPolls; ++poll) {
            CThread::Sleep(kPollMs);
            const uint8_t now = m_pTick->Read();
            if (now != start) {
                start = now;
                break;
            }
        }
    }

    const int32_t type = m_pType->Read(0);
    std::vector<CAlarmExec*> on;
    // Unregister can change m_registered from another thread, so the matches are copied under the
    // lock and called after it is released.
    lock.lock();
    for (CAlarmExec* injector : m_registered)
        if (injector->getAlarmType() == type)
            on.push_back(injector);
    lock.unlock();
    for (CAlarmExec* injector : on)
        injector->InjectContinuous();
    if (on.empty()) {
        std::printf("No alarm Exec Registered\n");
        std::fflush(stdout);
        // Nothing runs, so "TX:ALARM" does not stay on as if it did.
        m_pStop->FireEvent();
        return true;
    }

    // Length, start tick and generation change under one lock, so the worker takes a matching set.
    // A length value outside the table leaves m_nLength as it was.
    lock.lock();
    m_active = on;
    m_bActive = true;
    if (counted) {
        const uint32_t ms = LengthMs(m_pLength->Read(0));
        if (ms != 0)
            m_nLength = ms;
        m_nStartTick = start;
        ++m_nGeneration;
        m_bCount = true;
    }
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void CAlarmInjectionExecutable::Register(int32_t, CAlarmExec* injector)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_registered.push_back(injector);
}

void CAlarmInjectionExecutable::Unregister(CAlarmExec* injector)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // While m_bEnding is set the worker calls injectors from its own list without the lock.
    // Returning earlier would let the caller destroy one that is still to be called.
    m_changed.wait(lock, [this] { return !m_bEnding; });
    EraseAll(m_registered, injector);
    if (m_active.empty())
        return;
    EraseAll(m_active, injector);
    if (m_active.empty()) {
        m_bActive = false;
        m_changed.notify_all();
    }
}

bool CAlarmInjectionExecutable::Counting(uint32_t generation, unsigned long ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // With ms 0 this is only a locked look at the state.
    if (ms != 0)
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !Counts(generation); });
    return Counts(generation);
}

bool CAlarmInjectionExecutable::Counts(uint32_t generation) const
{
    return !m_bStopping && m_bActive && m_nGeneration == generation;
}

void CAlarmInjectionExecutable::Run(void*)
{
    while (ShouldRun()) {
        uint32_t generation;
        uint32_t length;
        uint8_t previous;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            // m_nTaken keeps a generation from being counted twice: Unregister can end a count and
            // leave m_bCount set.
            m_changed.wait(lock, [this] { return m_bStopping || (m_bCount && m_nGeneration != m_nTaken); });
            if (m_bStopping)
                break;
            generation = m_nTaken = m_nGeneration;
            length = m_nLength;
            previous = m_nStartTick;
            m_bBusy = true;
        }
        uint32_t ticks = length / kMsPerTick;
        bool counting = Counting(generation, 0);
        while (counting && ticks != 0) {
            counting = Counting(generation, kPollMs);
            if (!counting)
                break;
            // Ticks that passed between two polls count too.
            const uint8_t now = m_pTick->Read();
            // The cast keeps the difference right when the 8-bit number wraps: from 250 to 4 is 10
            // ticks. The minimum stops the unsigned remainder at 0.
            ticks -= std::min<uint32_t>(ticks, static_cast<uint8_t>(now - previous));
            previous = now;
        }
        std::vector<CAlarmExec*> off;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Checked again under the lock, because Execute or Unregister may have ended this
            // generation since the last poll. In that case the list is left alone and no stop
            // event is fired.
            if (counting && Counts(generation)) {
                off.swap(m_active);
                m_bActive = false;
                m_bCount = false;
                m_bEnding = true;
            }
        }
        if (!off.empty()) {
            Off(off);
            m_pTick->SendNow();
            m_pStop->FireEvent();
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Clearing m_bEnding lets Unregister go on, clearing m_bBusy lets Execute go on; both
            // wait on m_changed.
            m_bEnding = false;
            m_bBusy = false;
        }
        m_changed.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_bBusy = false;
    m_changed.notify_all();
}

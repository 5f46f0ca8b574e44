#include "engine/blocks/bert/ErrorInjectionExecutable.h"

#include <chrono>
#include <cstdio>

#include "engine/blocks/bert/ErrorExec.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

CErrorInjectionExecutable::CErrorInjectionExecutable(CEnumParameter* type, CEnumParameter* flow,
                                                     CUint32Parameter* count, CEnumParameter* rate, CBoolParameter* on,
                                                     CBoolStatusEvent* stop)
    : CInjectionDispatcher(1), m_pType(type), m_pFlow(flow), m_pCount(count), m_pRate(rate), m_pOn(on), m_pStop(stop),
      m_registration(this, {type, flow, count, rate, on})
{
    setName("CErrorInjectionExecutable");
    Start(nullptr);
}

CErrorInjectionExecutable::~CErrorInjectionExecutable()
{
    Shutdown();
}

void CErrorInjectionExecutable::Shutdown()
{
    Stop(true);
    CErrorExec* current;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        current = m_pCurrent;
        m_pCurrent = nullptr;
        m_bWatching = false;
        ++m_nGeneration;
    }
    if (current) {
        current->InjectOff();
        current->SendNow();
    }
}

void CErrorInjectionExecutable::EndWatch(std::unique_lock<std::mutex>& lock)
{
    m_bWatching = false;
    ++m_nGeneration;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bPolling; });
}

bool CErrorInjectionExecutable::Execute()
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_pCurrent) {
        CErrorExec* current = m_pCurrent;
        EndWatch(lock);
        lock.unlock();
        // The gap the generator gets between the old injection and the next.
        CThread::Sleep(kSettleMs);
        current->InjectOff();
        lock.lock();
        m_pCurrent = nullptr;
    }
    lock.unlock();
    if (!m_pOn->Read(0))
        return true;

    const int32_t type = m_pType->Read(0);
    lock.lock();
    CErrorExec* injector = type >= 0 && type < kInjErrorInts ? m_ppTable[type] : nullptr;
    lock.unlock();
    if (!injector) {
        std::printf("No error Exec Registered %d\n", static_cast<int>(type));
        std::fflush(stdout);
        // Nothing runs, so "TX:ERROR" does not stay on as if it did.
        m_pStop->FireEvent();
        return true;
    }
    const int32_t flow = m_pFlow->Read(0);
    lock.lock();
    m_pCurrent = injector;
    ++m_nGeneration;
    lock.unlock();
    switch (flow) {
    case INJ_FLOW_CNT: injector->InjectCount(m_pCount->Read(0)); break;
    case INJ_FLOW_RATE: injector->InjectRate(m_pRate->Read(0)); return true;
    case INJ_FLOW_SNG: injector->InjectSingle(); break;
    default: return true;
    }
    lock.lock();
    m_bWatching = true;
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void CErrorInjectionExecutable::Register(int32_t type, CErrorExec* injector)
{
    if (type < 0 || type >= kInjErrorInts)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_ppTable[type] = injector;
}

void CErrorInjectionExecutable::Unregister(int32_t type)
{
    if (type < 0 || type >= kInjErrorInts)
        return;
    std::unique_lock<std::mutex> lock(m_lock);
    CErrorExec* injector = m_ppTable[type];
    m_ppTable[type] = nullptr;
    if (!injector || injector != m_pCurrent)
        return;
    EndWatch(lock);
    m_pCurrent = nullptr;
    lock.unlock();
    // No rate injection outlives its injector.
    injector->InjectOff();
    injector->SendNow();
    m_pStop->FireEvent();
}

bool CErrorInjectionExecutable::Watch(uint32_t generation, unsigned long ms)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                       [&] { return m_bStopping || !m_bWatching || m_nGeneration != generation; });
    return !m_bStopping && m_bWatching && m_nGeneration == generation;
}

void CErrorInjectionExecutable::InjectionEnd(CErrorExec* injector, uint32_t generation)
{
    bool current;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        current = injector == m_pCurrent && generation == m_nGeneration && !m_bStopping;
    }
    if (current)
        m_pStop->FireEvent();
}

void CErrorInjectionExecutable::Run(void*)
{
    while (ShouldRun()) {
        CErrorExec* injector;
        uint32_t generation;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_changed.wait(lock, [this] { return m_bStopping || (m_bWatching && m_nGeneration != m_nTaken); });
            if (m_bStopping)
                break;
            generation = m_nTaken = m_nGeneration;
            injector = m_pCurrent;
            m_bPolling = true;
        }
        // The generator needs a moment before its busy register tells.
        bool watched = Watch(generation, kSettleMs);
        for (int budget = kPollBudget; watched && !injector->IsComplete() && budget != 0; --budget)
            watched = Watch(generation, kPollMs);
        InjectionEnd(injector, generation);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_bPolling = false;
        }
        m_changed.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_bPolling = false;
    m_changed.notify_all();
}

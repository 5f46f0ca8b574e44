#include "engine/measure/Trigger.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/TriggerManager.h"

namespace {

const unsigned long kRequestWaitMs = 100;

}  // namespace

CTrigger::CTrigger(CTriggerManager* manager) : m_pTriggerManager(manager), m_nElapsed(0), m_bSecondBoundary(false)
{
    if (m_pTriggerManager != nullptr)
        m_pTriggerManager->Register(this);
}

CTrigger::~CTrigger()
{
    if (m_pTriggerManager != nullptr)
        m_pTriggerManager->Unregister(this);
}

void CTrigger::Register(CTriggerClient* client)
{
    COSMutexGuard guard(m_mutex);
    m_clients.push_back(client);
}

void CTrigger::Unregister(CTriggerClient* client)
{
    COSMutexGuard guard(m_mutex);
    EraseAll(m_clients, client);
}

void CTrigger::Register(CTriggerStatusClient* client)
{
    COSMutexGuard guard(m_mutex);
    m_statusClients.push_back(client);
}

void CTrigger::Unregister(CTriggerStatusClient* client)
{
    COSMutexGuard guard(m_mutex);
    EraseAll(m_statusClients, client);
}

void CTrigger::BeginTest(CEventStartStop* event, CSampleManager* samples)
{
    m_nElapsed.store(0);
    m_bSecondBoundary.store(false);
    if (event != nullptr)
        event->Write(0, true);
    for (CTriggerClient* client : m_clients)
        client->Start();
    if (samples != nullptr)
        samples->Init();
}

void CTrigger::BeginNewTest(CEventStartStop* event, CSampleManager* samples)
{
    if (event != nullptr && event->getEventLog() != nullptr)
        event->getEventLog()->Clear();
    BeginTest(event, samples);
}

void CTrigger::EndTest(CEventStartStop* event)
{
    for (CTriggerClient* client : m_clients)
        client->Stop();
    if (event != nullptr)
        event->Write(m_nElapsed.load(), false);
}

void CTrigger::CountTick()
{
    const uint32_t elapsed = m_nElapsed.load() + 1;
    m_nElapsed.store(elapsed);
    m_bSecondBoundary.store(elapsed % 10 == 0);
}

bool CTrigger::AwaitTickPass()
{
    const auto stopping = [this] {
        return CThread::StopRequested() || (m_pTriggerManager != nullptr && m_pTriggerManager->IsTickStopping());
    };
    if (stopping())
        return false;
    CThread::Sleep(kRequestWaitMs);
    return !stopping();
}

bool CTrigger::AwaitsTickPass(const std::atomic<eTriggerState>& state,
                              const std::atomic<eTriggerState>& requested) const
{
    if (IsTakenOver() || state.load() == requested.load())
        return false;
    return m_pTriggerManager != nullptr && !m_pTriggerManager->IsTickStopping();
}

void CTrigger::NotifyStatusClients(eTriggerState state)
{
    for (CTriggerStatusClient* client : m_statusClients)
        client->Update(state);
}

CTriggerClient::CTriggerClient(CTrigger* trigger) : m_pTrigger(trigger) {}

CTriggerClient::~CTriggerClient()
{
    if (m_pTrigger != nullptr)
        m_pTrigger->Unregister(this);
}

void CTriggerClient::EnableTrigger()
{
    if (m_pTrigger != nullptr)
        m_pTrigger->Register(this);
}

void CTriggerClient::DisableTrigger()
{
    if (m_pTrigger != nullptr)
        m_pTrigger->Unregister(this);
}

uint32_t CTriggerClient::getElapsedTime() const
{
    return m_pTrigger != nullptr ? m_pTrigger->getElapsedTime() : 0;
}

bool CTriggerClient::isSecondBoundary() const
{
    return m_pTrigger != nullptr && m_pTrigger->isSecondBoundary();
}

CTriggerStatusClient::CTriggerStatusClient(CTrigger* trigger) : m_pTrigger(trigger)
{
    if (m_pTrigger != nullptr)
        m_pTrigger->Register(this);
}

CTriggerStatusClient::~CTriggerStatusClient()
{
    if (m_pTrigger != nullptr)
        m_pTrigger->Unregister(this);
}

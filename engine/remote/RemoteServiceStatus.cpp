#include "engine/remote/RemoteServiceStatus.h"

#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

CRemoteStatusCommand::CRemoteStatusCommand(CRemoteProcessor* processor, int instance, int number, CStatusEvent* event)
    : CRemoteCommand(processor, instance, number), m_pEvent(event)
{
}

bool CRemoteStatusCommand::Command()
{
    CStatusEvent* event = m_pEvent;
    const uint64_t firing = event->FireEvent();
    m_pProcessor->AwaitPass(m_nInstance, [event, firing] { return event->IsCarriedOut(firing); });
    return true;
}

bool CRemoteStartCommand::Command()
{
    uint64_t firing = 0;
    if (!AppFireTestStart(m_pEvent, m_nInstance, &firing))
        return Fail(kModuleLinkLostReason);
    CStatusEvent* event = m_pEvent;
    m_pProcessor->AwaitPass(m_nInstance, [event, firing] { return event->IsCarriedOut(firing); });
    return true;
}

CRemoteStatusQuery::CRemoteStatusQuery(CRemoteProcessor* processor, int instance, int number, CStatusEventQueue* queue)
    : CRemoteQuery(processor, instance, number), m_pQueue(queue)
{
}

void CRemoteStatusQuery::Query(CRemoteWriter* writer)
{
    writer->Write(RemoteNumber(m_pQueue->getStatus(), true) + ";");
}

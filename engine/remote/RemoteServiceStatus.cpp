#include "engine/remote/RemoteServiceStatus.h"

#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/remote/RemoteWriter.h"

CRemoteStatusCommand::CRemoteStatusCommand(CRemoteProcessor* processor, int instance, int number, CStatusEvent* event)
    : CRemoteCommand(processor, instance, number), m_pEvent(event)
{
}

bool CRemoteStatusCommand::Command()
{
    m_pEvent->FireEvent();
    return true;
}

bool CRemoteStartCommand::Command()
{
    if (!AppFireTestStart(m_pEvent, m_nInstance))
        return Fail(kModuleLinkLostReason);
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

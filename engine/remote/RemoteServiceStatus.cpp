#include "engine/remote/RemoteServiceStatus.h"

#include <memory>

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
    // Already so (a stop of a stopped test): done, with nothing to fire.
    if (event->Holds())
        return true;
    const uint64_t firing = event->FireEvent();
    m_pProcessor->AwaitPass(m_nInstance, [event, firing] { return event->IsCarriedOut(firing); });
    return true;
}

bool CRemoteStartCommand::Command()
{
    uint64_t firing = 0;
    if (!AppFireTestStart(m_pEvent, m_nInstance, &firing) && firing == 0)
        return Fail(kModuleLinkLostReason);
    // Started once carried out and the module has answered since: until then
    // what the start sent may lie unread before a server that hangs. A link
    // lost meanwhile stops the test again: the line then waits for that stop
    // (the next line finds the test stopped) and fails.
    struct SStarting {
        bool carriedOut = false;
        uint64_t mark = 0;
    };
    const auto starting = std::make_shared<SStarting>();
    CStatusEvent* event = m_pEvent;
    const int instance = m_nInstance;
    m_pProcessor->AwaitPass(
        m_nInstance,
        [event, firing, instance, starting] {
            if (ModuleLinkLost())
                return AppLinkLossTaken(instance);
            if (!starting->carriedOut) {
                if (!event->IsCarriedOut(firing))
                    return false;
                starting->carriedOut = true;
                starting->mark = ModuleRequestMark();
            }
            return ModuleAnsweredAfter(starting->mark);
        },
        CRemoteProcessor::LinkLossUndone);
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

#include "engine/remote/RemoteServiceStatus.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

namespace {

// The undone of a firing: its vote's refusal, the rule's message as the reason.
CRemoteProcessor::TUndone RefusalOf(CStatusEvent* event, uint64_t firing)
{
    const auto reason = std::make_shared<std::string>();
    return [event, firing, reason]() -> const char* {
        return event->Refused(firing, reason.get()) ? reason->c_str() : nullptr;
    };
}

// What a firing's wait needs before a tick that stands still may end it: the
// vote, which the status thread makes without a pass (none is made when no
// such thread runs).
std::function<bool()> VoteOf(CStatusEvent* event, uint64_t firing, const CStatusEventQueueHead* queue)
{
    return [event, firing, queue] { return event->IsVoted(firing) || queue == nullptr || !queue->IsRunning(); };
}

}  // namespace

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
    m_pProcessor->AwaitPass(
        m_nInstance, [event, firing] { return event->IsCarriedOut(firing); }, RefusalOf(event, firing),
        VoteOf(event, firing, m_pProcessor->getStatusEventQueue(m_nInstance)));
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
    // (the next line finds the test stopped) and fails. A start its vote
    // refused (a rule, another test running) started nothing and sent
    // nothing: the line fails with the rule's message at once.
    struct SStarting {
        bool carriedOut = false;
        uint64_t mark = 0;
    };
    const auto starting = std::make_shared<SStarting>();
    CStatusEvent* event = m_pEvent;
    const int instance = m_nInstance;
    const CRemoteProcessor::TUndone refusal = RefusalOf(event, firing);
    m_pProcessor->AwaitPass(
        m_nInstance,
        [event, firing, instance, starting] {
            if (event->Refused(firing))
                return true;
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
        [refusal]() -> const char* {
            if (const char* why = refusal())
                return why;
            return CRemoteProcessor::LinkLossUndone();
        },
        VoteOf(event, firing, m_pProcessor->getStatusEventQueue(m_nInstance)));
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

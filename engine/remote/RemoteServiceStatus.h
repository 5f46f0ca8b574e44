// Starting and stopping measurements, and the status words, as remote objects.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

class CStatusEvent;
class CStatusEventQueue;

// Fires the bound status event; the instance's status thread runs it and a
// trigger or sequence carries it out at its next tick pass. The line is
// answered once that is done, so that the next line already sees the test
// started or stopped and its event logged (on a lost module link the passes
// go on, and a stop is carried out as ever). An event whose effect already
// holds (CStatusEvent::Holds) is not fired, and the line answers at once.
// One whose write the vote refused fails the line with the rule's message
// as its reply (also left in the error log), its status bit as it was.
class CRemoteStatusCommand : public CRemoteCommand {
public:
    CRemoteStatusCommand(CRemoteProcessor* processor, int instance, int number, CStatusEvent* event);
    using CRemoteCommand::Command;
    bool Command() override;

protected:
    CStatusEvent* m_pEvent;
};

// A test's or a sequence's start: on a lost module link nothing could
// measure, so it is refused with the reason as the line's reply
// (AppFireTestStart), also when the link goes while the line waits for it.
// A start a rule refuses ("Only 1 test can run at a time") answers the rule's
// message and fails, as soon as the status thread has voted it.
class CRemoteStartCommand : public CRemoteStatusCommand {
public:
    using CRemoteCommand::Command;
    using CRemoteStatusCommand::CRemoteStatusCommand;
    bool Command() override;
};

// The queue's status word in lower-case hexadecimal, then ";".
class CRemoteStatusQuery : public CRemoteQuery {
public:
    CRemoteStatusQuery(CRemoteProcessor* processor, int instance, int number, CStatusEventQueue* queue);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CStatusEventQueue* m_pQueue;
};

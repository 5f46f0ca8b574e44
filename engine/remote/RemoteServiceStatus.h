// Starting and stopping measurements, and the status words, as remote objects.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

class CStatusEvent;
class CStatusEventQueue;

// Queues the bound status event; the instance's status thread runs it later.
class CRemoteStatusCommand : public CRemoteCommand {
public:
    CRemoteStatusCommand(CRemoteProcessor* processor, int instance, int number, CStatusEvent* event);
    using CRemoteCommand::Command;
    bool Command() override;

private:
    CStatusEvent* m_pEvent;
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

// The engine's error log and an instance's event log as remote queries: each
// takes the oldest entry out, or tells how many wait.
#pragma once

#include "engine/remote/RemoteQuery.h"

class CErrorLogger;
class CEventLog;

// The oldest refusal message and ";", or ";" alone when none waits.
class CRemoteErrorLog : public CRemoteQuery {
public:
    CRemoteErrorLog(CRemoteProcessor* processor, int instance, int number, CErrorLogger* logger);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CErrorLogger* m_pLogger;
};

class CRemoteErrorLogCount : public CRemoteQuery {
public:
    CRemoteErrorLogCount(CRemoteProcessor* processor, int instance, int number, CErrorLogger* logger);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CErrorLogger* m_pLogger;
};

// The oldest event's text form and ";", or ";" alone when none waits.
class CRemoteEventQuery : public CRemoteQuery {
public:
    CRemoteEventQuery(CRemoteProcessor* processor, int instance, int number, CEventLog* log);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CEventLog* m_pLog;
};

class CRemoteEventCount : public CRemoteQuery {
public:
    CRemoteEventCount(CRemoteProcessor* processor, int instance, int number, CEventLog* log);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CEventLog* m_pLog;
};

// The engine's error log and an instance's event log as remote queries: each
// takes the oldest entry out, or tells how many wait.
#pragma once

#include "engine/remote/RemoteQuery.h"

class CErrorLogger;
class CEventLog;
class CBoolParameter;
class CParamManager;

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

// The oldest event's text form with its name and ";", or ";" alone when
// none waits: "7.000 AU-AIS START;", "5.000 HP-REI 20;". The measurement's
// own start and stop carry no name ("0.000 START;"), an id without a name
// its number. Names follow the instance's SONET setting ("SONET").
class CRemoteEventQuery : public CRemoteQuery {
public:
    CRemoteEventQuery(CRemoteProcessor* processor, int instance, int number, CEventLog* log, CParamManager* parameters);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    bool IsSonet();

    CEventLog* m_pLog;
    CParamManager* m_pParameters;
    CBoolParameter* m_pSonet = nullptr;
};

class CRemoteEventCount : public CRemoteQuery {
public:
    CRemoteEventCount(CRemoteProcessor* processor, int instance, int number, CEventLog* log);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CEventLog* m_pLog;
};

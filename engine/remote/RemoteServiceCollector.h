// The results collector of an instance as remote commands and queries: pick
// results by name, then read them all in one reply.
#pragma once

#include <string>

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

class CResultsCollector;

// Adds the quoted result name, taken in upper case; false for an unknown name.
class CRemoteResultCollectorAdd : public CRemoteCommand {
public:
    CRemoteResultCollectorAdd(CRemoteProcessor* processor, int instance, int number, CResultsCollector* collector);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CResultsCollector* m_pCollector;
};

// Removes every occurrence of the quoted name; false for an unknown name.
class CRemoteResultCollectorRemove : public CRemoteCommand {
public:
    CRemoteResultCollectorRemove(CRemoteProcessor* processor, int instance, int number, CResultsCollector* collector);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CResultsCollector* m_pCollector;
};

class CRemoteResultCollectorClear : public CRemoteCommand {
public:
    CRemoteResultCollectorClear(CRemoteProcessor* processor, int instance, int number, CResultsCollector* collector);
    using CRemoteCommand::Command;
    bool Command() override;

private:
    CResultsCollector* m_pCollector;
};

// name "," value for each collected result, separated by ",", then ";".
class CRemoteResultCollectorQuery : public CRemoteQuery {
public:
    CRemoteResultCollectorQuery(CRemoteProcessor* processor, int instance, int number, CResultsCollector* collector);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CResultsCollector* m_pCollector;
};

// The collected names separated by ",", then ";".
class CRemoteResultCollectorList : public CRemoteQuery {
public:
    CRemoteResultCollectorList(CRemoteProcessor* processor, int instance, int number, CResultsCollector* collector);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CResultsCollector* m_pCollector;
};

#include "engine/remote/RemoteServiceCollector.h"

#include <cctype>
#include <sstream>

#include "engine/measure/Result.h"
#include "engine/measure/ResultsCollector.h"
#include "engine/remote/RemoteWriter.h"

namespace {

// The quoted name in upper case; false when the token is shorter than its quotes.
bool UpperName(std::string* value, std::string& name)
{
    if (!RemoteUnquote(value, name))
        return false;
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
}

}  // namespace

CRemoteResultCollectorAdd::CRemoteResultCollectorAdd(CRemoteProcessor* processor, int instance, int number,
                                                     CResultsCollector* collector)
    : CRemoteCommand(processor, instance, number), m_pCollector(collector)
{
}

bool CRemoteResultCollectorAdd::Command(std::string* value)
{
    std::string name;
    if (!UpperName(value, name))
        return Fail();
    return m_pCollector->AddResult(name.c_str());
}

CRemoteResultCollectorRemove::CRemoteResultCollectorRemove(CRemoteProcessor* processor, int instance, int number,
                                                           CResultsCollector* collector)
    : CRemoteCommand(processor, instance, number), m_pCollector(collector)
{
}

bool CRemoteResultCollectorRemove::Command(std::string* value)
{
    std::string name;
    if (!UpperName(value, name))
        return Fail();
    return m_pCollector->RemoveResult(name.c_str());
}

CRemoteResultCollectorClear::CRemoteResultCollectorClear(CRemoteProcessor* processor, int instance, int number,
                                                         CResultsCollector* collector)
    : CRemoteCommand(processor, instance, number), m_pCollector(collector)
{
}

bool CRemoteResultCollectorClear::Command()
{
    return m_pCollector->ClearResults();
}

CRemoteResultCollectorQuery::CRemoteResultCollectorQuery(CRemoteProcessor* processor, int instance, int number,
                                                         CResultsCollector* collector)
    : CRemoteQuery(processor, instance, number), m_pCollector(collector)
{
}

void CRemoteResultCollectorQuery::Query(CRemoteWriter* writer)
{
    std::ostringstream reply;
    bool first = true;
    for (const CResult* result : m_pCollector->getResultsList()) {
        if (!first)
            reply << ',';
        first = false;
        reply << result->getName() << ',';
        result->Read(reply, 0);
    }
    reply << ';';
    writer->Write(reply.str());
}

CRemoteResultCollectorList::CRemoteResultCollectorList(CRemoteProcessor* processor, int instance, int number,
                                                       CResultsCollector* collector)
    : CRemoteQuery(processor, instance, number), m_pCollector(collector)
{
}

void CRemoteResultCollectorList::Query(CRemoteWriter* writer)
{
    std::string reply;
    bool first = true;
    for (const CResult* result : m_pCollector->getResultsList()) {
        if (!first)
            reply += ',';
        first = false;
        reply += result->getName();
    }
    reply += ';';
    writer->Write(reply);
}

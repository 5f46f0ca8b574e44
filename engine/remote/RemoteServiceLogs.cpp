#include "engine/remote/RemoteServiceLogs.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/ErrorLogger.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/remote/RemoteWriter.h"

CRemoteErrorLog::CRemoteErrorLog(CRemoteProcessor* processor, int instance, int number, CErrorLogger* logger)
    : CRemoteQuery(processor, instance, number), m_pLogger(logger)
{
}

void CRemoteErrorLog::Query(CRemoteWriter* writer)
{
    std::string reply;
    if (char* message = m_pLogger->GetError()) {
        reply = message;
        std::free(message);
    }
    reply += ';';
    writer->Write(reply);
}

CRemoteErrorLogCount::CRemoteErrorLogCount(CRemoteProcessor* processor, int instance, int number, CErrorLogger* logger)
    : CRemoteQuery(processor, instance, number), m_pLogger(logger)
{
}

void CRemoteErrorLogCount::Query(CRemoteWriter* writer)
{
    writer->Write(std::to_string(m_pLogger->GetErrorCount()) + ";");
}

CRemoteEventQuery::CRemoteEventQuery(CRemoteProcessor* processor, int instance, int number, CEventLog* log)
    : CRemoteQuery(processor, instance, number), m_pLog(log)
{
}

void CRemoteEventQuery::Query(CRemoteWriter* writer)
{
    std::ostringstream reply;
    if (std::unique_ptr<CEvent> event{m_pLog->getNextEvent()})
        event->Read(reply);
    reply << ';';
    writer->Write(reply.str());
}

CRemoteEventCount::CRemoteEventCount(CRemoteProcessor* processor, int instance, int number, CEventLog* log)
    : CRemoteQuery(processor, instance, number), m_pLog(log)
{
}

void CRemoteEventCount::Query(CRemoteWriter* writer)
{
    writer->Write(std::to_string(m_pLog->getNumberEvents()) + ";");
}

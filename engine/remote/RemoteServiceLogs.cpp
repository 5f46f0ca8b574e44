#include "engine/remote/RemoteServiceLogs.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/EventNames.h"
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

CRemoteEventQuery::CRemoteEventQuery(CRemoteProcessor* processor, int instance, int number, CEventLog* log,
                                     CParamManager* parameters)
    : CRemoteQuery(processor, instance, number), m_pLog(log), m_pParameters(parameters)
{
}

bool CRemoteEventQuery::IsSonet()
{
    // The generic block makes the setting after the service objects; found once it is there.
    if (m_pSonet == nullptr)
        m_pSonet = dynamic_cast<CBoolParameter*>(m_pParameters->Find("SONET"));
    return m_pSonet != nullptr && m_pSonet->Read(0);
}

void CRemoteEventQuery::Query(CRemoteWriter* writer)
{
    std::ostringstream reply;
    if (std::unique_ptr<CEvent> event{m_pLog->getNextEvent()}) {
        if (event->getEventId() == 0 && event->getType() == EVENT_START_STOP) {
            event->Read(reply);
        } else {
            const char* name = EventName(event->getEventId(), IsSonet());
            const std::string number = std::to_string(event->getEventId());
            event->Read(reply, name != nullptr ? name : number.c_str());
        }
    }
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

#include "engine/remote/RemoteGrammar.hh"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteWriter.h"

int nCurrentPort = 0;

COrsaRemoteProcessor::COrsaRemoteProcessor(CErrorLogger* errorLogger, CParamManager** parameterManagers,
                                           CStatusEventQueueHead** statusEventQueues, COSSemaphore* quitSemaphore,
                                           int commandSlots, int querySlots)
    : CRemoteProcessor(parameterManagers, statusEventQueues, errorLogger, quitSemaphore, commandSlots, querySlots),
      m_pScanner(nullptr)
{
}

COrsaRemoteProcessor::~COrsaRemoteProcessor()
{
    destroy();
}

bool COrsaRemoteProcessor::processLine(const char* line, CRemoteWriter* writer)
{
    SetLineWriter(writer);
    scan_string(line);
    const int parsed = onParse(writer);
    const bool result = ProcessEnd(parsed == 0);
    destroy();
    SetLineWriter(nullptr);
    return result;
}

int COrsaRemoteProcessor::onParse(CRemoteWriter* writer)
{
    Engine::COrsaRemoteParser parser(*this, writer);
    return parser.parse();
}

void COrsaRemoteProcessor::error(const char* message, CRemoteWriter* writer)
{
    if (writer) {
        writer->Write(message);
    }
}

#include "engine/remote/RemoteClient.h"

#include <cstdio>
#include <cstring>

#include "engine/remote/RemoteProcessor.h"

CRemoteClient::CRemoteClient(CRemoteProcessor* processor)
    : CThread(1), m_pLine(new char[kLineSize]()), m_pProcessor(processor)
{
}

CRemoteClient::~CRemoteClient()
{
    // The loop uses the line buffer: it ends before the buffer goes.
    CThread::Stop(true);
    delete[] m_pLine;
}

void CRemoteClient::Run(void*)
{
    while (ShouldRun() && !m_pProcessor->ShouldQuit()) {
        if (!getLine())
            continue;
        CRemoteWriter* writer = getWriter();
        const bool ok = m_pProcessor->processLine(m_pLine, writer);
        writer->Write(ok ? "OK" : "FAIL");
    }
}

CConsoleRemoteClient::CConsoleRemoteClient(CRemoteProcessor* processor) : CRemoteClient(processor) {}

CConsoleRemoteClient::~CConsoleRemoteClient()
{
    CThread::Stop(true);
}

bool CConsoleRemoteClient::getLine()
{
    // The replies of the previous line are out before the next one is awaited.
    std::fflush(stdout);
    if (std::fgets(m_pLine, kLineSize, stdin) == nullptr) {
        m_pLine[0] = '\0';
        CThread::Stop(false);
        return false;
    }
    m_pLine[std::strcspn(m_pLine, "\n")] = '\0';
    return true;
}

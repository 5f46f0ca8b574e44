#include "engine/remote/RemoteServiceDebug.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/hw/MemoryArea.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/RemoteWriter.h"

CRemoteDebugCommand::CRemoteDebugCommand(CRemoteProcessor* processor, int instance, int number, CMemoryArea* area)
    : CRemoteCommand(processor, instance, number), m_pArea(area)
{
}

bool CRemoteDebugCommand::Command(unsigned int mode)
{
    m_pArea->SetDebug(static_cast<uint8_t>(mode & 0xFFu));
    return true;
}

bool CRemoteDebugCommand::Command(unsigned int width, unsigned int address, unsigned int value)
{
    switch (width) {
    case 8: m_pArea->Write8(address, static_cast<uint8_t>(value & 0xFFu)); return true;
    case 16: m_pArea->Write16(address, static_cast<uint16_t>(value & 0xFFFFu)); return true;
    case 32: m_pArea->Write32(address, static_cast<uint32_t>(value)); return true;
    default: return false;
    }
}

CRemoteDebugIgnoreCommand::CRemoteDebugIgnoreCommand(CRemoteProcessor* processor, int instance, int number,
                                                     CMemoryArea* area)
    : CRemoteCommand(processor, instance, number), m_pArea(area)
{
}

bool CRemoteDebugIgnoreCommand::Command(unsigned int address)
{
    m_pArea->AddDebugIgnore(address);
    return true;
}

CRemoteDebugQuery::CRemoteDebugQuery(CRemoteProcessor* processor, int instance, int number, CMemoryArea* area)
    : CRemoteQuery(processor, instance, number), m_pArea(area)
{
}

void CRemoteDebugQuery::Query(CRemoteWriter* writer, unsigned int width, unsigned int address)
{
    uint32_t value = 0;
    switch (width) {
    case 8: value = m_pArea->Read8(address); break;
    case 16: value = m_pArea->Read16(address); break;
    case 32: value = m_pArea->Read32(address); break;
    default: break;
    }
    writer->Write("0x" + RemoteNumber(value, true) + ";");
}

CRemoteDebugStart::CRemoteDebugStart(CRemoteProcessor* processor, int instance, int number)
    : CRemoteCommand(processor, instance, number)
{
}

bool CRemoteDebugStart::Command()
{
    g_bDebug = true;
    return true;
}

CRemoteDebugAmp::CRemoteDebugAmp(CRemoteProcessor* processor, int instance, int number)
    : CRemoteCommand(processor, instance, number)
{
}

bool CRemoteDebugAmp::Command(bool value)
{
    g_bDebugAmp = value;
    return true;
}

CRemoteDebugInfo::CRemoteDebugInfo(CRemoteProcessor* processor, int instance, int number, CParamManager* manager,
                                   CResultManager* results)
    : CRemoteQuery(processor, instance, number), m_pManager(manager), m_pResults(results)
{
}

void CRemoteDebugInfo::Query(CRemoteWriter* writer)
{
    m_pManager->Info(writer);
    writer->Write(std::string("Results"));
    m_pResults->Info(writer);
}

CRemoteDebugTimeQuery::CRemoteDebugTimeQuery(CRemoteProcessor* processor, int instance, int number)
    : CRemoteQuery(processor, instance, number)
{
}

void CRemoteDebugTimeQuery::Query(CRemoteWriter* writer)
{
    char text[96];
    const float took = evalTime[m_nInstance == 1 ? 1 : 0].load();
    std::snprintf(text, sizeof text, "Eval Time %f\n;", static_cast<double>(took));
    writer->Write(std::string(text));
}

// Debug access over the remote interface: direct register reads and writes,
// the register write trace, the executable trace, the amplifier hold, and
// descriptions of the instance's parameters and results.
#pragma once

#include "engine/measure/DebugFlags.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

class CMemoryArea;
class CParamManager;
class CResultManager;

// Command(width, address, value): a direct register write of 8, 16 or 32 bits
// (false for another width). Command(mode): the area's write trace mode.
class CRemoteDebugCommand : public CRemoteCommand {
public:
    CRemoteDebugCommand(CRemoteProcessor* processor, int instance, int number, CMemoryArea* area);
    using CRemoteCommand::Command;
    bool Command(unsigned int mode) override;
    bool Command(unsigned int width, unsigned int address, unsigned int value) override;

private:
    CMemoryArea* m_pArea;
};

// Leaves the address out of the area's write trace.
class CRemoteDebugIgnoreCommand : public CRemoteCommand {
public:
    CRemoteDebugIgnoreCommand(CRemoteProcessor* processor, int instance, int number, CMemoryArea* area);
    using CRemoteCommand::Command;
    bool Command(unsigned int address) override;

private:
    CMemoryArea* m_pArea;
};

// Query(writer, width, address): "0x", the register in hexadecimal, ";"
// (the value 0 for a width other than 8, 16 or 32).
class CRemoteDebugQuery : public CRemoteQuery {
public:
    CRemoteDebugQuery(CRemoteProcessor* processor, int instance, int number, CMemoryArea* area);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer, unsigned int width, unsigned int address) override;

private:
    CMemoryArea* m_pArea;
};

// Switches the executable trace on (g_bDebug); nothing switches it off.
class CRemoteDebugStart : public CRemoteCommand {
public:
    CRemoteDebugStart(CRemoteProcessor* processor, int instance, int number);
    using CRemoteCommand::Command;
    bool Command() override;
};

class CRemoteDebugAmp : public CRemoteCommand {
public:
    CRemoteDebugAmp(CRemoteProcessor* processor, int instance, int number);
    using CRemoteCommand::Command;
    bool Command(bool value) override;
};

// The parameters' descriptions, "Results", then the saved results' descriptions.
class CRemoteDebugInfo : public CRemoteQuery {
public:
    CRemoteDebugInfo(CRemoteProcessor* processor, int instance, int number, CParamManager* manager,
                     CResultManager* results);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;

private:
    CParamManager* m_pManager;
    CResultManager* m_pResults;
};

// "Eval Time " and the processor time of its instance's last tick pass, in
// seconds with six decimals.
class CRemoteDebugTimeQuery : public CRemoteQuery {
public:
    CRemoteDebugTimeQuery(CRemoteProcessor* processor, int instance, int number);
    using CRemoteQuery::Query;
    void Query(CRemoteWriter* writer) override;
};

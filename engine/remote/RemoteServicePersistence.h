// Remote save and load of configurations and result sets, under names inside
// the module directory. A name that is refused, a save or load that fails,
// and a load after writes of the same line to the instance fail the line with
// the reason as a reply of the line. The engine's error logger keeps only the
// refusals of the rules (those of a load's vote among them). A load while one
// of the instance's tests runs is refused with "Can't load whilst running".
// Every file is opened without waiting: a name that stands for no regular
// file (a FIFO, a folder, a socket or device; a link inside a result set) is
// refused with "not a regular file" and never holds the line.
#pragma once

#include <string>
#include <vector>

#include "engine/remote/RemoteCommand.h"

class CBoolParameter;
class CParamManager;
class CResultManager;

// Writes the configuration text of bank 0 into the named file.
class CRemotePersistenceConfigSave : public CRemoteCommand {
public:
    CRemotePersistenceConfigSave(CRemoteProcessor* processor, int instance, int number, CParamManager* manager);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CParamManager* m_pManager;
};

// Reads and applies the named configuration file, strictly, in the manager's
// own transaction. running: the run parameters of the instance's tests, ended
// by a null entry.
class CRemotePersistenceConfigLoad : public CRemoteCommand {
public:
    CRemotePersistenceConfigLoad(CRemoteProcessor* processor, int instance, int number, CParamManager* manager,
                                 const CBoolParameter* const* running);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CParamManager* m_pManager;
    const CBoolParameter* const* m_ppRunning;
};

// Writes "setup" and "result" into the named existing directory.
class CRemotePersistenceResultSave : public CRemoteCommand {
public:
    CRemotePersistenceResultSave(CRemoteProcessor* processor, int instance, int number, CResultManager* results,
                                 CParamManager* manager);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CResultManager* m_pResults;
    CParamManager* m_pManager;
};

// Loads "setup" strictly and then "result" from the named directory; running
// as for the configuration load. The run flags that SetRemoteResultLoadStopped
// names come back false whatever the set holds, the rest of their settings
// as saved.
class CRemotePersistenceResultLoad : public CRemoteCommand {
public:
    CRemotePersistenceResultLoad(CRemoteProcessor* processor, int instance, int number, CResultManager* results,
                                 CParamManager* manager, const CBoolParameter* const* running);
    using CRemoteCommand::Command;
    bool Command(std::string* value) override;

private:
    CResultManager* m_pResults;
    CParamManager* m_pManager;
    const CBoolParameter* const* m_ppRunning;
};

// What a result load leaves stopped on an instance (0 or 1): the run flags of
// what puts something onto the line by itself once started. The engine that
// builds those parameters sets it and clears it (null) before they go; a
// load reads it as it runs. Without one a load stops nothing.
using RemoteLoadStoppedFn = std::vector<CBoolParameter*> (*)(int instance);
void SetRemoteResultLoadStopped(RemoteLoadStoppedFn fn);

// Remote save and load of configurations and result sets, under names inside
// the module directory. A name that is refused, a save or load that fails,
// and a load after writes of the same line to the instance fail the line with
// the reason as a reply of the line. The engine's error logger keeps only the
// refusals of the rules (those of a load's vote among them). A load while one
// of the instance's tests runs is refused with "Can't load whilst running".
#pragma once

#include <string>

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
// as for the configuration load.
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

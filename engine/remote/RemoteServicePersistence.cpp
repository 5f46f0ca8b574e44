#include "engine/remote/RemoteServicePersistence.h"

#include <limits.h>

#include <cstring>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/ResultManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"

namespace {

// Longest directory of a result set: "%s/result" fits the result manager's paths.
const size_t kResultDirectoryLength = CResultManager::MAX_PATH_LENGTH - std::strlen("/result");

// The quoted name resolved inside the module directory; false with the
// message in why when it is refused.
bool ResolveArgument(std::string* value, bool directory, const char* what, std::string& path, std::string& why)
{
    std::string name;
    if (!RemoteUnquote(value, name)) {
        why = std::string(what) + ": no name given";
        return false;
    }
    std::string reason;
    const size_t limit = directory ? kResultDirectoryLength : static_cast<size_t>(PATH_MAX - 8);
    if (!RemoteResolveName(name, directory, limit, path, reason)) {
        why = std::string(what) + " \"" + name + "\" refused: " + reason;
        return false;
    }
    return true;
}

// A load runs its own transaction; inside one this line already holds on the
// instance it would end the line's transaction and lose its writes.
bool LoadAllowed(CParamManager* manager, const char* what, std::string& why)
{
    if (manager->InTransaction(0)) {
        why = std::string(what) + " refused: settings of this port were already changed in the line";
        return false;
    }
    return true;
}

bool AnyRunning(const CBoolParameter* const* running)
{
    for (; *running != nullptr; ++running) {
        if ((*running)->Read(0))
            return true;
    }
    return false;
}

// Runs the load in the instance's transaction, taken first: a load resets the
// tests' run parameters with every other setting, so none may start or run
// meanwhile. False with why set when a test runs or the load fails.
template <typename Load>
bool LoadWhileStopped(CParamManager* manager, const CBoolParameter* const* running, const char* failed,
                      std::string& why, Load load)
{
    manager->StartWrite(0);
    bool loaded = false;
    if (AnyRunning(running))
        why = "Can't load whilst running";
    else if (!(loaded = load()))
        why = failed;
    // A load that stopped before its own transaction leaves this one open.
    if (manager->InTransaction(0))
        manager->Recover(0);
    return loaded;
}

}  // namespace

CRemotePersistenceConfigSave::CRemotePersistenceConfigSave(CRemoteProcessor* processor, int instance, int number,
                                                           CParamManager* manager)
    : CRemoteCommand(processor, instance, number), m_pManager(manager)
{
}

bool CRemotePersistenceConfigSave::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, false, "Config save", path, why))
        return Fail(why);
    if (!m_pManager->Save(path.c_str(), 0))
        return Fail("Config save failed");
    return true;
}

CRemotePersistenceConfigLoad::CRemotePersistenceConfigLoad(CRemoteProcessor* processor, int instance, int number,
                                                           CParamManager* manager, const CBoolParameter* const* running)
    : CRemoteCommand(processor, instance, number), m_pManager(manager), m_ppRunning(running)
{
}

bool CRemotePersistenceConfigLoad::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, false, "Config load", path, why) || !LoadAllowed(m_pManager, "Config load", why))
        return Fail(why);
    if (!LoadWhileStopped(m_pManager, m_ppRunning, "Config load failed", why,
                          [&] { return m_pManager->Load(path.c_str(), 0, true); }))
        return Fail(why);
    return true;
}

CRemotePersistenceResultSave::CRemotePersistenceResultSave(CRemoteProcessor* processor, int instance, int number,
                                                           CResultManager* results, CParamManager* manager)
    : CRemoteCommand(processor, instance, number), m_pResults(results), m_pManager(manager)
{
}

bool CRemotePersistenceResultSave::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, true, "Result save", path, why))
        return Fail(why);
    if (!m_pResults->Save(path.c_str(), m_pManager, 0))
        return Fail("Result save failed");
    return true;
}

CRemotePersistenceResultLoad::CRemotePersistenceResultLoad(CRemoteProcessor* processor, int instance, int number,
                                                           CResultManager* results, CParamManager* manager,
                                                           const CBoolParameter* const* running)
    : CRemoteCommand(processor, instance, number), m_pResults(results), m_pManager(manager), m_ppRunning(running)
{
}

bool CRemotePersistenceResultLoad::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, true, "Result load", path, why) || !LoadAllowed(m_pManager, "Result load", why))
        return Fail(why);
    if (!LoadWhileStopped(m_pManager, m_ppRunning, "Result load failed", why,
                          [&] { return m_pResults->Load(path.c_str(), m_pManager, 0, true); }))
        return Fail(why);
    return true;
}

#include "engine/remote/RemoteServicePersistence.h"

#include <limits.h>

#include <cstring>

#include "engine/core/ParamManager.h"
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
                                                           CParamManager* manager)
    : CRemoteCommand(processor, instance, number), m_pManager(manager)
{
}

bool CRemotePersistenceConfigLoad::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, false, "Config load", path, why) || !LoadAllowed(m_pManager, "Config load", why))
        return Fail(why);
    if (!m_pManager->Load(path.c_str(), 0, true))
        return Fail("Config load failed");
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
                                                           CResultManager* results, CParamManager* manager)
    : CRemoteCommand(processor, instance, number), m_pResults(results), m_pManager(manager)
{
}

bool CRemotePersistenceResultLoad::Command(std::string* value)
{
    std::string path;
    std::string why;
    if (!ResolveArgument(value, true, "Result load", path, why) || !LoadAllowed(m_pManager, "Result load", why))
        return Fail(why);
    if (!m_pResults->Load(path.c_str(), m_pManager, 0, true))
        return Fail("Result load failed");
    return true;
}

#include "engine/remote/RemoteServicePersistence.h"

#include <limits.h>

#include <cstring>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/measure/ResultManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"

namespace {

// Longest directory of a result set: "%s/result" fits the result manager's paths.
const size_t kResultDirectoryLength = CResultManager::MAX_PATH_LENGTH - std::strlen("/result");

void Report(CParamManager* manager, const std::string& message)
{
    if (manager && manager->getErrorLogger())
        manager->getErrorLogger()->AddError(message.c_str());
}

// The quoted name resolved inside the module directory; reports and returns
// false when it is refused.
bool ResolveArgument(std::string* value, bool directory, const char* what, CParamManager* manager, std::string& path)
{
    std::string name;
    if (!RemoteUnquote(value, name)) {
        Report(manager, std::string(what) + ": no name given");
        return false;
    }
    std::string why;
    const size_t limit = directory ? kResultDirectoryLength : static_cast<size_t>(PATH_MAX - 8);
    if (!RemoteResolveName(name, directory, limit, path, why)) {
        Report(manager, std::string(what) + " \"" + name + "\" refused: " + why);
        return false;
    }
    return true;
}

// A load runs its own transaction; inside one this line already holds on the
// instance it would end the line's transaction and lose its writes.
bool LoadAllowed(CParamManager* manager, const char* what)
{
    if (manager->InTransaction(0)) {
        Report(manager, std::string(what) + " refused: settings of this port were already changed in the line");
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
    if (!ResolveArgument(value, false, "Config save", m_pManager, path))
        return Fail();
    if (!m_pManager->Save(path.c_str(), 0)) {
        Report(m_pManager, "Config save failed");
        return Fail();
    }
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
    if (!ResolveArgument(value, false, "Config load", m_pManager, path) || !LoadAllowed(m_pManager, "Config load"))
        return Fail();
    if (!m_pManager->Load(path.c_str(), 0, true)) {
        Report(m_pManager, "Config load failed");
        return Fail();
    }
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
    if (!ResolveArgument(value, true, "Result save", m_pManager, path))
        return Fail();
    if (!m_pResults->Save(path.c_str(), m_pManager, 0)) {
        Report(m_pManager, "Result save failed");
        return Fail();
    }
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
    if (!ResolveArgument(value, true, "Result load", m_pManager, path) || !LoadAllowed(m_pManager, "Result load"))
        return Fail();
    if (!m_pResults->Load(path.c_str(), m_pManager, 0, true)) {
        Report(m_pManager, "Result load failed");
        return Fail();
    }
    return true;
}

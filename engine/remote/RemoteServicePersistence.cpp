#include "engine/remote/RemoteServicePersistence.h"

#include <fcntl.h>
#include <limits.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "base/qofs.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/ResultManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServicePath.h"

namespace {

// Longest directory of a result set: "%s/result" fits the result manager's paths.
const size_t kResultDirectoryLength = CResultManager::MAX_PATH_LENGTH - std::strlen("/result");

std::atomic<RemoteLoadStoppedFn> s_resultLoadStopped{nullptr};

// The quoted name resolved inside the module directory; false with the
// message in why when it is refused.
bool ResolveArgument(std::string* value, bool directory, const char* what, std::string& name, std::string& path,
                     std::string& why)
{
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

// The text of a file the line named, read without waiting on whatever stands
// there. False when it cannot be read; why then names a name that stands for
// no regular file (after refused), and stays empty otherwise.
bool ReadNamed(const std::string& path, int flags, const std::string& refused, std::string& text, std::string& why)
{
    if (qo_read_regular(AT_FDCWD, path.c_str(), flags, text) == 0)
        return true;
    if (qo_not_regular(errno))
        why = refused + "not a regular file";
    return false;
}

// Runs the load in the instance's transaction, taken first: a load resets the
// tests' run parameters with every other setting, so none may start or run
// meanwhile. False with why set when a test runs or the load fails: to what
// the load set, else to failed.
template <typename Load>
bool LoadWhileStopped(CParamManager* manager, const CBoolParameter* const* running, const char* failed,
                      std::string& why, Load load)
{
    manager->StartWrite(0);
    bool loaded = false;
    if (AnyRunning(running))
        why = "Can't load whilst running";
    else if (!(loaded = load(why)) && why.empty())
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
    std::string name;
    std::string path;
    std::string why;
    if (!ResolveArgument(value, false, "Config save", name, path, why))
        return Fail(why);
    if (!m_pManager->Save(path.c_str(), 0)) {
        // A folder or a FIFO at the name stays as it is.
        if (qo_not_regular(errno))
            return Fail("Config save \"" + name + "\" refused: not a regular file");
        return Fail("Config save failed");
    }
    return true;
}

CRemotePersistenceConfigLoad::CRemotePersistenceConfigLoad(CRemoteProcessor* processor, int instance, int number,
                                                           CParamManager* manager, const CBoolParameter* const* running)
    : CRemoteCommand(processor, instance, number), m_pManager(manager), m_ppRunning(running)
{
}

bool CRemotePersistenceConfigLoad::Command(std::string* value)
{
    std::string name;
    std::string path;
    std::string why;
    if (!ResolveArgument(value, false, "Config load", name, path, why) || !LoadAllowed(m_pManager, "Config load", why))
        return Fail(why);
    // A link inside the module directory is followed, to where it leads.
    const auto load = [&](std::string& failure) {
        std::string text;
        if (!ReadNamed(path, 0, "Config load \"" + name + "\" refused: ", text, failure))
            return false;
        std::istringstream in(text);
        return m_pManager->Load(in, 0, true);
    };
    const uint64_t queued = ModuleQueuedByThisThread();
    if (!LoadWhileStopped(m_pManager, m_ppRunning, "Config load failed", why, load))
        return Fail(why);
    m_pProcessor->AwaitModule(m_nInstance, queued);
    return true;
}

CRemotePersistenceResultSave::CRemotePersistenceResultSave(CRemoteProcessor* processor, int instance, int number,
                                                           CResultManager* results, CParamManager* manager)
    : CRemoteCommand(processor, instance, number), m_pResults(results), m_pManager(manager)
{
}

bool CRemotePersistenceResultSave::Command(std::string* value)
{
    std::string name;
    std::string path;
    std::string why;
    if (!ResolveArgument(value, true, "Result save", name, path, why))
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
    std::string name;
    std::string path;
    std::string why;
    if (!ResolveArgument(value, true, "Result load", name, path, why) || !LoadAllowed(m_pManager, "Result load", why))
        return Fail(why);
    // The set's files as its save wrote them: regular files, never a link.
    const auto load = [&](std::string& failure) {
        const std::string refused = "Result load \"" + name + "\" refused: ";
        std::string result;
        std::string setup;
        if (!ReadNamed(path + "/result", O_NOFOLLOW, refused + "\"result\" is ", result, failure) ||
            !ReadNamed(path + "/setup", O_NOFOLLOW, refused + "\"setup\" is ", setup, failure))
            return false;
        std::istringstream resultIn(result);
        std::istringstream setupIn(setup);
        // A set is loaded to be looked at: what transmits by itself stays stopped.
        const RemoteLoadStoppedFn stopped = s_resultLoadStopped.load();
        return m_pResults->Load(setupIn, resultIn, m_pManager, 0, true,
                                stopped ? stopped(m_nInstance) : std::vector<CBoolParameter*>{});
    };
    const uint64_t queued = ModuleQueuedByThisThread();
    if (!LoadWhileStopped(m_pManager, m_ppRunning, "Result load failed", why, load))
        return Fail(why);
    m_pProcessor->AwaitModule(m_nInstance, queued);
    return true;
}

void SetRemoteResultLoadStopped(RemoteLoadStoppedFn fn)
{
    s_resultLoadStopped.store(fn);
}

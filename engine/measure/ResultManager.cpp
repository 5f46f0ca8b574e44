#include "engine/measure/ResultManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "base/qofs.h"
#include "base/qosave.h"
#include "engine/core/ParamManager.h"
#include "engine/measure/Result.h"

namespace {

// Builds "DIRECTORY/FILE"; false when the directory is missing or the path
// would not fit MAX_PATH_LENGTH characters.
bool SetPath(const char* directory, const char* file, std::string& path)
{
    if (directory == nullptr || *directory == '\0')
        return false;
    path = std::string(directory) + "/" + file;
    return path.size() <= CResultManager::MAX_PATH_LENGTH;
}

const mode_t kSetFileMode = 0644;
const mode_t kSetFolderMode = 0755;

}  // namespace

void CResultManager::Register(CResult* result)
{
    if (result == nullptr || result->getName() == nullptr)
        return;
    m_results.emplace(result->getName(), result);
}

void CResultManager::Unregister(CResult* result)
{
    if (result == nullptr || result->getName() == nullptr)
        return;
    // A second result of the same name was never entered; its removal must
    // not take the first one's entry with it.
    auto it = m_results.find(result->getName());
    if (it != m_results.end() && it->second == result)
        m_results.erase(it);
}

CResult* CResultManager::FindResult(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    auto it = m_results.find(name);
    return it == m_results.end() ? nullptr : it->second;
}

void CResultManager::InvalidateResults(uint8_t group)
{
    for (auto& entry : m_results)
        entry.second->Invalidate(group);
}

void CResultManager::ClearHistory(uint8_t group)
{
    for (auto& entry : m_results)
        entry.second->ClearHistory(group);
}

void CResultManager::Info(CRemoteWriter* writer) const
{
    for (const auto& entry : m_results)
        if (entry.second->ShouldSave())
            entry.second->Info(writer);
}

bool CResultManager::Save(std::ostream& stream, uint8_t group) const
{
    stream << "OrsaResult Start" << std::endl;
    for (const auto& entry : m_results)
        if (entry.second->ShouldSave())
            entry.second->Save(stream, group);
    stream << "OrsaResult End" << std::endl;
    return !stream.fail();
}

bool CResultManager::Save(const char* directory, CParamManager* paramManager, uint8_t group)
{
    std::string setupPath;
    std::string resultPath;
    if (!SetPath(directory, "setup", setupPath) || !SetPath(directory, "result", resultPath))
        return false;

    // The set goes into a folder that is there (never through a link).
    struct stat st;
    const bool folder = ::lstat(directory, &st) == 0 && S_ISDIR(st.st_mode);
    std::ostringstream setup;
    if (!folder || paramManager == nullptr || !paramManager->Save(setup, group)) {
        std::printf("Setup save failed\n");
        std::fflush(stdout);
        return false;
    }
    std::ostringstream results;
    if (!Save(results, group))
        return false;
    // Both files go in together: a kill never leaves a setup newer than its results.
    const std::vector<SSavedFile> files = {{"setup", setup.str()}, {"result", results.str()}};
    return qo_save_folder(directory, files, kSetFileMode, kSetFolderMode) == 0;
}

bool CResultManager::Load(const char* directory, CParamManager* paramManager, uint8_t group, bool strict)
{
    std::string setupPath;
    std::string resultPath;
    if (!SetPath(directory, "setup", setupPath) || !SetPath(directory, "result", resultPath))
        return false;
    // Both files as the save made them: regular files, never a link, and
    // opened without waiting on a FIFO put in their place.
    std::string resultText;
    std::string setupText;
    if (qo_read_regular(AT_FDCWD, resultPath.c_str(), O_NOFOLLOW, resultText) != 0)
        return false;
    const bool setupRead = qo_read_regular(AT_FDCWD, setupPath.c_str(), O_NOFOLLOW, setupText) == 0;
    std::istringstream result(resultText);
    std::istringstream setup(setupText);
    if (!setupRead)
        setup.setstate(std::ios::failbit);
    return Load(setup, result, paramManager, group, strict, {});
}

bool CResultManager::Load(std::istream& setup, std::istream& result, CParamManager* paramManager, uint8_t group,
                          bool strict, const std::vector<CBoolParameter*>& stopped)
{
    // The result text is checked whole before anything is loaded, so a
    // missing, cut or bad one leaves the setup and the results as they were.
    SPendingResults pending;
    if (!Parse(result, group, pending, true))
        return false;

    const bool setupLoaded = paramManager != nullptr && paramManager->Load(setup, group, strict, stopped);
    if (!setupLoaded && strict)
        return false;

    InvalidateResults(group);
    Apply(pending);
    return setupLoaded;
}

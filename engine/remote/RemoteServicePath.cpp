#include "engine/remote/RemoteServicePath.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <mutex>

#include "base/kestacfg.h"

namespace {

std::mutex s_mutex;
std::string s_moduleDirectory;  // empty: the default

std::string DefaultModuleDirectory()
{
    char path[PATH_MAX];
    std::snprintf(path, sizeof path, "%s/home/%s", kesta_fakeroot, "2g5");
    return path;
}

bool RealPath(const std::string& path, std::string& real)
{
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) == nullptr)
        return false;
    real = buffer;
    return true;
}

// True when path is base or lies below it.
bool Inside(const std::string& path, const std::string& base, bool allowEqual)
{
    if (path == base)
        return allowEqual;
    if (base == "/")
        return path.size() > 1 && path[0] == '/';
    return path.size() > base.size() && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/';
}

bool HasParentComponent(const std::string& name)
{
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

bool HasForbiddenCharacter(const std::string& name)
{
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
            return true;
    }
    return false;
}

// The own folder of the module directory base that path lies in or is; null
// when none. A folder that is a link counts by where it leads too.
const char* OwnFolderOf(const std::string& path, const std::string& base)
{
    for (const char* folder : {kCalibrationFolder, kRecordingsFolder}) {
        const std::string own = base + "/" + folder;
        std::string real;
        if (Inside(path, own, true) || (RealPath(own, real) && Inside(path, real, true)))
            return folder;
    }
    return nullptr;
}

}  // namespace

void SetRemoteModuleDirectory(const char* directory)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_moduleDirectory = directory ? directory : "";
}

std::string GetRemoteModuleDirectory()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_moduleDirectory.empty() ? DefaultModuleDirectory() : s_moduleDirectory;
}

bool RemoteResolveName(const std::string& name, bool mustBeDirectory, size_t maxLength, std::string& path,
                       std::string& why)
{
    path.clear();
    if (name.empty()) {
        why = "empty name";
        return false;
    }
    if (name.find('\0') != std::string::npos) {
        why = "name holds a zero byte";
        return false;
    }
    if (HasForbiddenCharacter(name)) {
        why = "name holds a double quote, a backslash or a control character";
        return false;
    }
    if (name[0] == '/') {
        why = "absolute name";
        return false;
    }
    if (HasParentComponent(name)) {
        why = "\"..\" in name";
        return false;
    }
    std::string base;
    if (!RealPath(GetRemoteModuleDirectory(), base)) {
        why = "no module directory";
        return false;
    }
    const std::string candidate = base + "/" + name;

    std::string resolved;
    if (mustBeDirectory) {
        struct stat st;
        if (!RealPath(candidate, resolved) || ::stat(resolved.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            why = "no such directory";
            return false;
        }
        if (!Inside(resolved, base, false)) {
            why = "leads outside the module directory";
            return false;
        }
    } else {
        std::string trimmed = candidate;
        while (trimmed.size() > base.size() + 1 && trimmed.back() == '/')
            trimmed.pop_back();
        const size_t slash = trimmed.rfind('/');
        const std::string leaf = trimmed.substr(slash + 1);
        std::string parent;
        if (leaf.empty() || leaf == "." || !RealPath(trimmed.substr(0, slash), parent)) {
            why = "no such directory";
            return false;
        }
        if (!Inside(parent, base, true)) {
            why = "leads outside the module directory";
            return false;
        }
        resolved = parent + "/" + leaf;
        // An existing entry is judged by where it leads (a link is followed by a load).
        struct stat st;
        if (::lstat(resolved.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            std::string target;
            if (!RealPath(resolved, target) || !Inside(target, base, false)) {
                why = "leads outside the module directory";
                return false;
            }
            if (const char* own = OwnFolderOf(target, base)) {
                why = std::string("leads into the engine's own folder ") + own;
                return false;
            }
        }
    }
    if (const char* own = OwnFolderOf(resolved, base)) {
        why = std::string("in the engine's own folder ") + own;
        return false;
    }
    if (resolved.size() > maxLength) {
        why = "name too long";
        return false;
    }
    path = resolved;
    return true;
}

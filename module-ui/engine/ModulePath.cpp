#include "module-ui/engine/ModulePath.h"

#include "engine/remote/RemoteServicePath.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file there passes the access test too, and the caller's write into it
// would fail later: only a directory counts.
bool usableDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

}  // namespace

int CreatePath(const char* directory)
{
    if (directory == nullptr || *directory == '\0')
        return 0;
    const std::string full = GetRemoteModuleDirectory() + "/" + directory;
    if (usableDirectory(full))
        return 1;
    // Parents first; one already there is no error.
    for (size_t at = full.find('/', 1);; at = full.find('/', at + 1)) {
        const std::string part = full.substr(0, at);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            break;
        if (at == std::string::npos)
            break;
    }
    return usableDirectory(full) ? 1 : 0;
}

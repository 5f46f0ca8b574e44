#include "store/StoreWalk.h"

#include "base/kestacfg.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kStepFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Where the walk starts: the root prefix when path lies below it, else "/";
// *pos is where the steps after it begin.
int openStart(const std::string& path, size_t* pos)
{
    const size_t n = std::strlen(kesta_fakeroot);
    if (n && path.compare(0, n, kesta_fakeroot) == 0 && (path.size() == n || path[n] == '/')) {
        *pos = n;
        return ::open(kesta_fakeroot, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    *pos = 0;
    return ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

int qostore_walk_open(const char* folder)
{
    if (!folder || folder[0] != '/') {
        errno = EINVAL;
        return -1;
    }
    const std::string path(folder);
    size_t pos = 0;
    int fd = openStart(path, &pos);
    while (fd >= 0) {
        while (pos < path.size() && path[pos] == '/')
            ++pos;
        if (pos >= path.size())
            break;
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        const std::string step = path.substr(pos, end - pos);
        pos = end;
        if (step == ".")
            continue;
        if (step == "..") {
            ::close(fd);
            errno = EACCES;
            return -1;
        }
        const int next = ::openat(fd, step.c_str(), kStepFlags);
        const int error = errno;
        ::close(fd);
        errno = error;
        fd = next;
    }
    return fd;
}

int qostore_walk_parent(const char* path, std::string* leaf)
{
    std::string text = path ? path : "";
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos || slash + 1 >= text.size()) {
        errno = EINVAL;
        return -1;
    }
    const std::string name = text.substr(slash + 1);
    if (name == "." || name == "..") {
        errno = EACCES;
        return -1;
    }
    const int fd = qostore_walk_open(slash == 0 ? "/" : text.substr(0, slash).c_str());
    if (fd >= 0 && leaf)
        *leaf = name;
    return fd;
}

bool qostore_walk_ok(const char* folder)
{
    const int fd = qostore_walk_open(folder);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool qostore_walk_parent_ok(const char* path)
{
    const int fd = qostore_walk_parent(path, nullptr);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool qostore_walk_refused(const char* folder)
{
    return !qostore_walk_ok(folder) && errno != ENOENT;
}

bool qostore_walk_parent_refused(const char* path)
{
    return !qostore_walk_parent_ok(path) && errno != ENOENT;
}

// The marker file of a GUI process, "/tmp/var/lib/qomg/app%d/proc-%d". /tmp is
// world-writable, so each directory on the way is opened without following a
// link and must be a directory of this user.
#include "gui/kit-ext/GuiPrograms.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openOwnDir(int parent, const char* name, bool create)
{
    bool made = create && mkdirat(parent, name, 0755) == 0;
    if (create && !made && errno != EEXIST)
        return -1;
    int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        close(fd);
        return -1;
    }
    if (made)
        fchmod(fd, 0755);  // whatever the umask took away
    return fd;
}

void procName(char* out, size_t size, int pid)
{
    std::snprintf(out, size, "proc-%d", pid);
}

}  // namespace

extern "C" {

int qospec_mg_open_appdir(const char* top, int appindex, int create)
{
    char app[32];
    std::snprintf(app, sizeof app, "app%d", appindex);
    const char* const parts[] = {"var", "lib", "qomg", app};
    int fd = open(top, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* part : parts) {
        if (fd < 0)
            return -1;
        int next = openOwnDir(fd, part, create != 0);
        close(fd);
        fd = next;
    }
    return fd;
}

int qospec_mg_marker_add(const char* top, int appindex, int pid)
{
    int dir = qospec_mg_open_appdir(top, appindex, 1);
    if (dir < 0)
        return -1;
    char name[32];
    procName(name, sizeof name, pid);
    int fd = openat(dir, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    close(dir);
    if (fd < 0)
        return -1;
    struct stat st;
    bool ours = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
    if (ours)
        fchmod(fd, 0644);
    close(fd);
    return ours ? 0 : -1;
}

int qospec_mg_marker_del(const char* top, int appindex, int pid)
{
    int dir = qospec_mg_open_appdir(top, appindex, 0);
    if (dir < 0)
        return -1;
    char name[32];
    procName(name, sizeof name, pid);
    int rc = unlinkat(dir, name, 0);
    close(dir);
    return rc == 0 || errno == ENOENT ? 0 : -1;
}

void _qospec_mg_add_thisproc(int appindex)
{
    qospec_mg_marker_add(QOSPEC_MG_MARKER_TOP, appindex, static_cast<int>(getpid()));
}

void _qospec_mg_del_thisproc(int appindex)
{
    qospec_mg_marker_del(QOSPEC_MG_MARKER_TOP, appindex, static_cast<int>(getpid()));
}

}  // extern "C"

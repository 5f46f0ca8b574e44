#include "platform-ui/shell/frame/KestaMarkWatch.h"

#include "gui/kit-ext/GuiPrograms.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// The folder itself went or its watch ended.
constexpr uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT | IN_Q_OVERFLOW;

bool presentAt(int dir, const char* name)
{
    struct stat st {};
    return dir >= 0 && fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Watches the folder open at dir, not whatever its path names later.
int watchFolder(int watch, int dir)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", dir);
    return inotify_add_watch(watch, path, kEntryEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

CKestaMarkWatch::~CKestaMarkWatch()
{
    close();
}

void CKestaMarkWatch::close()
{
    closeFd(m_watch);
    m_watch = m_appWatch = m_allWatch = -1;
}

bool CKestaMarkWatch::drain(const char* appMark, const char* allMark, bool* changed)
{
    char folder[32];
    std::snprintf(folder, sizeof folder, "app%d", m_appIndex);
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = read(m_watch, events, sizeof events);
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        if (n == 0)
            return false;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            const char* name = e->len > 0 ? e->name : "";
            // The application's folder is an entry of the folder of all.
            if ((e->mask & kFolderGone) || (e->wd == m_allWatch && std::strcmp(name, folder) == 0))
                return false;
            if ((e->wd == m_appWatch && std::strcmp(name, appMark) == 0) ||
                (e->wd == m_allWatch && std::strcmp(name, allMark) == 0))
                *changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

void CKestaMarkWatch::look(const char* top, int appIndex, const char* appMark, const char* allMark, bool* appOn,
                           bool* allOn)
{
    bool changed = false;
    const bool watched = m_watch >= 0 && appIndex == m_appIndex && drain(appMark, allMark, &changed);
    if (!watched || changed) {
        if (!watched) {
            close();
            m_appIndex = appIndex;
        }
        const int app = qospec_mg_open_appdir(top, appIndex, 0);
        // The folder of all applications is the one the walk came through.
        const int all = app >= 0 ? openat(app, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (!watched && all >= 0) {
            m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            m_appWatch = m_watch >= 0 ? watchFolder(m_watch, app) : -1;
            m_allWatch = m_appWatch >= 0 ? watchFolder(m_watch, all) : -1;
            // Without both folders watched every look walks.
            if (m_allWatch < 0)
                close();
        }
        // Looked at after the watch is made, so that no change falls between.
        m_app = presentAt(app, appMark);
        m_all = presentAt(all, allMark);
        closeFd(all);
        closeFd(app);
    }
    *appOn = m_app;
    *allOn = m_all;
}

// CKestaMainFrame: the remote-view pipes and marks, the kit's touch-input
// switch and the software-switch request.
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "base/kestacfg.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/KitOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kPipeApp = "pipe-gui2vnc";
constexpr const char* kPipeAll = "pipe-gui2vnc-all";
constexpr const char* kMarkApp = "vnc-mark";
constexpr const char* kMarkAll = "vnc-mark-all";
constexpr const char* kSwitchFifo = "/var/dev/swswitch";
// The options word that turns the touch input off.
constexpr int kOptTouchOff = 2;

int32_t vncLine(int offset)
{
    return quorAreaLine(CRemoteViewMarks::KESTAVNC_DBGLEVEL, offset);
}

// Opens a FIFO of the folder for reading and writing without waiting for a
// reader; a missing one is made first. Anything else at the name (a link, a
// file) is left alone: -1.
int openFifoAt(int dir, const char* name)
{
    if (mkfifoat(dir, name, 0666) == 0)
        fchmodat(dir, name, 0666, 0);  // past the umask
    const int fd = openat(dir, name, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// A name goes into a double-quoted line: no quote, backslash or control character.
bool lineSafe(const char* name)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p == '"' || *p == '\\' || *p < 0x20 || *p == 0x7F)
            return false;
    return true;
}

bool writeLine(int fd, const char* format, const char* value)
{
    char line[320];
    const int n = std::snprintf(line, sizeof line, format, value);
    if (n < 0 || n >= static_cast<int>(sizeof line))
        return false;
    return write(fd, line, static_cast<size_t>(n)) == n;
}

}  // namespace

int CKestaMainFrame::connectVncIPC()
{
    quorlog(vncLine(0), "start ...");
    disconnectVncIPC();
    const int app = qospec_mg_open_appdir(CDialog::s_szInfoTop, getAppIndex(), 1);
    if (app >= 0) {
        m_iVncPipeApp = openFifoAt(app, kPipeApp);
        // The folder of all applications is the one the walk came through.
        const int all = openat(app, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (all >= 0) {
            m_iVncPipeAll = openFifoAt(all, kPipeAll);
            close(all);
        }
        close(app);
    }
    quorlog(vncLine(0), "done!(app=%d, all=%d)", m_iVncPipeApp, m_iVncPipeAll);
    return 0;
}

int CKestaMainFrame::disconnectVncIPC()
{
    for (int* fd : {&m_iVncPipeApp, &m_iVncPipeAll}) {
        if (*fd > 0)
            close(*fd);
        *fd = -1;
    }
    return 0;
}

int CKestaMainFrame::onMaintain_vnc()
{
    bool app = false, all = false;
    m_vncMarks.look(CDialog::s_szInfoTop, getAppIndex(), kMarkApp, kMarkAll, &app, &all);
    const int markApp = app ? 1 : 0;
    // Remote viewing of all applications shows only the active one.
    const int markAll =
        all && quorspec_mg_global && static_cast<int>(qospec_mg_global_word(quorspec_mg_global, 2)) == getAppIndex()
            ? 1
            : 0;
    if (markApp != m_iVncMarkApp || markAll != m_iVncMarkAll)
        quorlog(vncLine(1), "remote view marks app=%d all=%d", markApp, markAll);
    m_iVncMarkApp = markApp;
    m_iVncMarkAll = markAll;
    return 0;
}

int CKestaMainFrame::switchKestaTSInput(int on)
{
    if (quorspec_mg_opts)
        quorspec_mg_opts[kOptTouchOff] = on ? 0 : 1;
    return 0;
}

void CKestaMainFrame::gotoSWExec(const char* name)
{
    quorlog(vncLine(0), "start(name=%s) ...", name ? name : "");
    int step = 0;
    int fd = -1;
    char path[512];
    if (!name || !*name || !lineSafe(name)) {
        step = 1;
    } else if (std::snprintf(path, sizeof path, "%s%s", kesta_fakeroot, kSwitchFifo) >= static_cast<int>(sizeof path)) {
        step = 2;
    } else {
        // Only the platform's FIFO takes the request: no link, no file made.
        fd = open(path, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (fd < 1 || fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode))
            step = 11;
        else if (!writeLine(fd, "NEW_SOFTWARE=\"%s\"\n", name))
            step = 21;
        else if (!writeLine(fd, "SWITCH_TYPE=\"%s\"\n", "SWITCH"))
            step = 22;
    }
    if (fd >= 0)
        close(fd);
    quorlog(step ? 0 : vncLine(0), "done!(ret=%d)", step);
}

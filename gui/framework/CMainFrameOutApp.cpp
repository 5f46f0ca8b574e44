// The out-of-application region: a part of the screen handed to an outside
// program, whose key and pen input the frame's input hook may write into
// that program's pipe as Linux input events (16 bytes, little-endian).
#include "gui/framework/CMainFrame.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/GuiPrograms.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEventSize = 16;
constexpr uint16_t kEvSync = 0, kEvKey = 1, kEvAbs = 3;
constexpr uint16_t kAbsX = 0, kAbsY = 1, kAbsPressure = 24;

int32_t hookLine(int offset)
{
    return quorAreaLine(CMainFrame::INPUTHOOK_DBGLEVEL, offset);
}

void putLE(unsigned char* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// One event at `at`: time, type, code, value.
void putEvent(unsigned char* at, const qo_timeval& time, uint16_t type, uint16_t code, int32_t value)
{
    putLE(at, static_cast<uint32_t>(time.tv_sec), 4);
    putLE(at + 4, static_cast<uint32_t>(time.tv_usec), 4);
    putLE(at + 8, type, 2);
    putLE(at + 10, code, 2);
    putLE(at + 12, static_cast<uint32_t>(value), 4);
}

}  // namespace

void CMainFrame::closeOutAppPipe()
{
    if (m_iOutAppPipe >= 0)
        close(m_iOutAppPipe);
    m_iOutAppPipe = -1;
}

// The FIFO in this program's marker directory, made when nothing is there;
// a link or anything but a FIFO at the name is refused. The directories on
// the way are this user's own (checked on the way down), so the path cannot
// change under us afterwards. Opened for reading too, so the open and later
// writes never wait for the outside program.
int CMainFrame::openOutAppPipe(char* path, size_t size)
{
    char name[32];
    std::snprintf(name, sizeof name, "pipe-inev-s%d", getAppStackNum() + 1);
    std::snprintf(path, size, "%s/var/lib/qomg/app%d/%s", CDialog::s_szInfoTop, getAppIndex(), name);
    const int dir = qospec_mg_open_appdir(CDialog::s_szInfoTop, getAppIndex(), 1);
    if (dir < 0)
        return -1;
    struct stat st;
    if (fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
        mkfifoat(dir, name, 0660);
    close(dir);
    int fd = open(path, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        close(fd);
        return -1;
    }
    // The outside program's group may read the keys typed, nobody else.
    if (st.st_uid == geteuid())
        fchmod(fd, 0660);
    return fd;
}

int CMainFrame::switchOutAppRegion(int on, int x, int y, int w, int h)
{
    if (on) {
        RECT client{0, 0, 0, 0};
        getClientRect(&client);
        const RECT wanted{x, y, x + w, y + h};
        const bool full =
            (x == 0 && y == 0 && w < 0 && h < 0) || (wanted.left <= client.left && wanted.top <= client.top &&
                                                     wanted.right >= client.right && wanted.bottom >= client.bottom);
        m_bOutAppOn = 1;
        m_bOutAppFull = full ? 1 : 0;
        m_rcOutApp = full ? client : wanted;
    } else {
        m_bOutAppOn = m_bOutAppFull = 0;
        m_rcOutApp = RECT{0, 0, 0, 0};
    }
    m_bOutAppFocus = 0;
    closeOutAppPipe();
    if (!on)
        return 0;
    char path[512];
    m_iOutAppPipe = openOutAppPipe(path, sizeof path);
    if (m_iOutAppPipe < 0) {
        quorlog(0, "open %s as outapp region input failed!", path);
        return -1;
    }
    quorlog(2, "open %s as outapp region(full=%d) input success!", path, m_bOutAppFull);
    return 0;
}

int CMainFrame::isMsgInOutAppRegion(int message, WPARAM, LPARAM lParam)
{
    if (m_bOutAppFull)
        return 1;
    if (!m_bOutAppOn)
        return 0;
    if (message >= MSG_FIRSTKEYMSG && message <= MSG_LASTKEYMSG)
        return m_bOutAppFocus;
    if (message >= MSG_FIRSTMOUSEMSG && message <= MSG_LASTMOUSEMSG) {
        const int px = LOSWORD(lParam), py = HISWORD(lParam);
        const RECT& r = m_rcOutApp;
        return px >= r.left && px <= r.right && py >= r.top && py <= r.bottom ? 1 : 0;
    }
    return 0;
}

int CMainFrame::focusOutAppRegion(int focus)
{
    m_bOutAppFocus = focus != 0 ? 1 : 0;
    return m_bOutAppFocus;
}

int CMainFrame::redirectMsg2OutApp(int message, WPARAM wParam, LPARAM lParam)
{
    quorlog(hookLine(0), "redirect msg=%s ...", Message2Str(message));
    int ret = 0;
    unsigned char events[4 * kEventSize];
    int count = 0;
    qo_timeval now{0, 0};
    if (m_iOutAppPipe < 0) {
        ret = 11;
    } else if (message == MSG_KEYDOWN || message == MSG_KEYUP) {
        s_readClock(&now);
        putEvent(events, now, kEvKey, LOWORD(wParam), message == MSG_KEYDOWN ? 1 : 0);
        putEvent(events + kEventSize, now, kEvSync, 0, 0);
        count = 2;
    } else if (message == MSG_LBUTTONDOWN || message == MSG_LBUTTONUP || message == MSG_MOUSEMOVE) {
        s_readClock(&now);
        putEvent(events, now, kEvAbs, kAbsX, LOSWORD(lParam));
        putEvent(events + kEventSize, now, kEvAbs, kAbsY, HISWORD(lParam));
        putEvent(events + 2 * kEventSize, now, kEvAbs, kAbsPressure, message == MSG_LBUTTONUP ? 0 : 1);
        putEvent(events + 3 * kEventSize, now, kEvSync, 0, 0);
        count = 4;
    }
    // One write per message, far below PIPE_BUF: all of its events or none.
    if (count > 0) {
        const ssize_t size = count * kEventSize;
        ssize_t n = -1;
        do
            n = write(m_iOutAppPipe, events, static_cast<size_t>(size));
        while (n < 0 && errno == EINTR);
        if (n != size)
            ret = 21;
    }
    quorlog(hookLine(0), "redirect msg=0x%.8X done(ret=%d)!", static_cast<unsigned>(message), ret);
    return ret == 0 ? 0 : -1;
}

#include "platform-ui/shell/controls/KestaBrowserWnd.h"
#include "platform-ui/shell/controls/KestaChildProcess.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qoproc.h"
#include "client/KestaClient.h"
#include "gui/framework/FrameworkLog.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

pid_t g_pidThisBrowser = -1;
int CKestaBrowserWnd::STOP_GRACE_MS = 5000;
int CKestaBrowserWnd::MARKER_WAIT_MS = 4000;

namespace {

constexpr const char* kProgram = "/usr/local/kesta/bin/kesta-browser";
constexpr const char* kMarker = "/tmp/var/mark-killbrowser";
constexpr int kLogInf = 2;

using Clock = std::chrono::steady_clock;
// When the running program got its SIGINT; none while it was not stopped.
Clock::time_point g_stoppedAt;
bool g_stopSent = false;

void copyUrl(char* out, const char* url)
{
    if (url && *url)
        std::snprintf(out, CKestaBrowserWnd::URL_SIZE, "%s", url);
}

}  // namespace

namespace {

// Reaps the program without blocking: true when it is gone.
bool reaped(pid_t pid)
{
    const pid_t got = waitpid(pid, nullptr, WNOHANG);
    return got == pid || (got < 0 && errno == ECHILD);
}

}  // namespace

CKestaBrowserWnd::CKestaBrowserWnd(const char* caption, int flag, const char* homeURL, const char* startURL)
    : CKestaProgramWnd(caption, nullptr), m_iFlag(flag)
{
    copyUrl(m_szHome, homeURL);
    copyUrl(m_szStart, startURL);
}

CKestaBrowserWnd::~CKestaBrowserWnd()
{
    if (m_bRunning)
        stopBrowserAPP();
}

void CKestaBrowserWnd::programPath(char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%s%s", kesta_fakeroot, kProgram);
}

int CKestaBrowserWnd::endStoppedBrowser(int now)
{
    const pid_t pid = g_pidThisBrowser;
    if (pid <= 0)
        return 0;
    if (!now && g_stopSent) {
        const auto deadline = g_stoppedAt + std::chrono::milliseconds(STOP_GRACE_MS);
        while (Clock::now() < deadline) {
            if (reaped(pid)) {
                g_pidThisBrowser = -1;
                g_stopSent = false;
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (!reaped(pid)) {
        quorlog(1, "Browser App(pid=%d) still running, killed!", pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    g_pidThisBrowser = -1;
    g_stopSent = false;
    return 0;
}

int CKestaBrowserWnd::forkBrowserAPP()
{
    quorlog(kLogInf, "start ...");
    int ret = 0;
    if (m_bRunning) {
        ret = 2;
        quorlog(kLogInf, "done!(ret=%d)", ret);
        return -1;
    }
    // One program for the process: a stopped one that lingers goes first.
    if (g_pidThisBrowser > 0)
        endStoppedBrowser(g_stopSent ? 0 : 1);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    ClientToScreen(m_hWnd, &rc.left, &rc.top);
    ClientToScreen(m_hWnd, &rc.right, &rc.bottom);
    m_bRunning = 0;
    m_bShown = 0;
    // Everything the child needs is made here: after the fork it only
    // redirects, closes and executes.
    char path[512];
    programPath(path, sizeof path);
    char index[16], geometry[64];
    std::snprintf(index, sizeof index, "%d", CKestaClient::getAppIndex());
    std::snprintf(geometry, sizeof geometry, "%dx%d+%d+%d", static_cast<int>(rc.right - rc.left),
                  static_cast<int>(rc.bottom - rc.top), static_cast<int>(rc.left), static_cast<int>(rc.top + 60));
    std::vector<const char*> args = {"kesta-browser", "--appindex", index, "--geometry", geometry};
    if (m_szHome[0]) {
        args.push_back("--url-home");
        args.push_back(m_szHome);
    }
    if (m_szStart[0]) {
        args.push_back("--url-start");
        args.push_back(m_szStart);
    }
    if (__quor_log_level >= kLogInf)
        args.push_back("--debug");
    args.push_back(nullptr);
    const pid_t pid = kestaForkChild([&] {
        qo_proc_clean(0, 0);
        execv(path, const_cast<char* const*>(args.data()));
    });
    g_pidThisBrowser = pid;
    g_stopSent = false;
    if (pid < 0)
        ret = 21;
    m_bRunning = 1;
    m_bShown = 1;
    quorlog(kLogInf, "done!(ret=%d)", ret);
    return 0;
}

int CKestaBrowserWnd::stopBrowserAPP()
{
    const pid_t pid = g_pidThisBrowser;
    if (pid > 0 && !g_stopSent) {
        char marker[512];
        std::snprintf(marker, sizeof marker, "%s%s", kesta_fakeroot, kMarker);
        const int fd = open(marker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664);
        if (fd >= 0) {
            close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(MARKER_WAIT_MS));
        }
        kill(pid, SIGINT);
        g_stoppedAt = Clock::now();
        g_stopSent = true;
        if (fd >= 0)
            unlink(marker);
    }
    m_bRunning = 0;
    return 0;
}

int CKestaBrowserWnd::showBrowser()
{
    if (m_bRunning)
        m_bShown = 1;
    return 0;
}

int CKestaBrowserWnd::hideBrowser()
{
    if (m_bRunning)
        m_bShown = 0;
    return 0;
}

int CKestaBrowserWnd::onPaint(CDC* dc)
{
    if (!m_bRunning) {
        CStatic::onPaint(dc);
        forkBrowserAPP();
    } else if (isWindowVisible(1)) {
        showBrowser();
    }
    return 0;
}

int CKestaBrowserWnd::onDeleteChild(int)
{
    return stopBrowserAPP();
}

int CKestaBrowserWnd::reapBrowser()
{
    const pid_t pid = g_pidThisBrowser;
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
        quorlog(1, "Browser App(pid=%d) now terminated!", pid);
        g_pidThisBrowser = -1;
        g_stopSent = false;
    }
    return 0;
}

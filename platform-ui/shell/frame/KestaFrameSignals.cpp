// CKestaMainFrame: the process signals. The handlers only note the signal,
// reap the app-switch child without blocking and write a byte to a pipe
// that the IPC wait watches; the main loop then logs, ends, hides or
// repaints (no kit call is safe in a handler).
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/scheme/HideUIApp.h"
#include "platform-ui/shell/controls/KestaBrowserWnd.h"
#include "platform-ui/shell/controls/KestaHostedChild.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A handler may run on any thread while the loop takes what it noted, so
// everything it notes is a lock-free atomic.
static_assert(std::atomic<int>::is_always_lock_free, "usable in a signal handler");
std::atomic<int> g_sigExit{0};  // the first exit signal, 0 none
// Signals of one kind that wait for the loop come as one, as the kernel
// merges pending ones: a burst never costs more than one repaint.
std::atomic<int> g_sigUsr1{0};
std::atomic<int> g_sigUsr2{0};
std::atomic<int> g_sigChld{0};
std::atomic<int> g_appChild{-1};  // the app-switch child's pid
std::atomic<int> g_appReaped{0};  // its pid once it was reaped
int g_wake[2] = {-1, -1};

void wake()
{
    if (g_wake[1] >= 0) {
        const int saved = errno;
        const char c = 1;
        ssize_t n = write(g_wake[1], &c, 1);
        (void)n;
        errno = saved;
    }
}

}  // namespace

int CKestaMainFrame::signalPipe()
{
    return g_wake[0];
}

int CKestaMainFrame::_init_sighand()
{
    if (g_wake[0] < 0 && pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        g_wake[0] = g_wake[1] = -1;
    struct {
        int signo;
        void (*handler)(int);
    } const rows[] = {{SIGIO, _onSignal_sigexit},   {SIGINT, _onSignal_sigexit},  {SIGTERM, _onSignal_sigexit},
                      {SIGCHLD, _onSignal_sigchld}, {SIGUSR1, _onSignal_sigusr1}, {SIGUSR2, _onSignal_sigusr2}};
    for (const auto& r : rows) {
        struct sigaction sa {};
        sa.sa_handler = r.handler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(r.signo, &sa, nullptr);
    }
    return 0;
}

void CKestaMainFrame::_onSignal_sigexit(int signo)
{
    // Before the frame exists or after it went: ignored.
    if (!g_pKestaMainFrame)
        return;
    int none = 0;
    g_sigExit.compare_exchange_strong(none, signo);
    wake();
}

void CKestaMainFrame::_onSignal_sigusr1(int)
{
    // Before the frame exists or after it went: ignored.
    if (!g_pKestaMainFrame)
        return;
    g_sigUsr1 = 1;
    wake();
}

void CKestaMainFrame::_onSignal_sigusr2(int)
{
    // Before the frame exists or after it went: ignored.
    if (!g_pKestaMainFrame)
        return;
    g_sigUsr2 = 1;
    wake();
}

void CKestaMainFrame::_onSignal_sigchld(int)
{
    // Before the frame exists or after it went: ignored.
    if (!g_pKestaMainFrame)
        return;
    const int saved = errno;
    const pid_t child = g_appChild;
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
        g_appReaped = child;
        g_appChild = -1;
    }
    errno = saved;
    g_sigChld = 1;
    wake();
}

void CKestaMainFrame::setAppSwitchChild(int pid)
{
    m_iAppSwitchChild = pid;
    g_appChild = pid;
}

int CKestaMainFrame::getAppSwitchChild() const
{
    return m_iAppSwitchChild;
}

int CKestaMainFrame::runPendingSignals()
{
    int any = 0;
    if (g_sigChld.exchange(0)) {
        onSignal_sigchld(SIGCHLD);
        any = 1;
    }
    if (g_sigUsr1.exchange(0)) {
        onSignal_sigusr1(SIGUSR1);
        any = 1;
    }
    if (g_sigUsr2.exchange(0)) {
        onSignal_sigusr2(SIGUSR2);
        any = 1;
    }
    if (const int signo = g_sigExit.exchange(0)) {
        onSignal_sigexit(signo);
        any = 1;
    }
    return any;
}

int CKestaMainFrame::onSignal_sigexit(int signo)
{
    if (signo == SIGIO)
        quorlog(1, "poweroff signal(num=%d) caught, now poweroff ...", signo);
    else
        quorlog(1, "exit signal(num=%d) caught, now exit ...", signo);
    exitExec(signo == SIGIO ? 1 : 0);
    return 0;
}

int CKestaMainFrame::onSignal_sigchld(int signo)
{
    if (m_iAppSwitchChild > 0) {
        const pid_t reaped = g_appReaped;
        if (reaped == m_iAppSwitchChild || waitpid(m_iAppSwitchChild, nullptr, WNOHANG) == m_iAppSwitchChild) {
            quorlog(1, "App Switch(pid=%d) now terminated!", m_iAppSwitchChild);
            m_iAppSwitchChild = -1;
            g_appChild = -1;
            g_appReaped = 0;
        }
    }
    return onSignal_sigchld_browser(signo);
}

int CKestaMainFrame::onSignal_sigchld_browser(int)
{
    kestaReapHostedChild();
    return CKestaBrowserWnd::reapBrowser();
}

int CKestaMainFrame::onSignal_sigusr1(int signo)
{
    if (isWithOtherGUI()) {
        quorlog(1, "active app change signal(num=%d) caught, apply changes ...", signo);
        if (quorspec_mg_global && static_cast<int>(qospec_mg_global_word(quorspec_mg_global, QOSPEC_MG_WORD_ACTIVE)) ==
                                      quorspec_mg_appindex) {
            quorlog(1, "update main window of this active app(index=%d) ...", quorspec_mg_appindex);
            updateWindow(1);
        }
    } else {
        g_bHideUIApp = g_bHideUIApp ? 0 : 1;
        quorlog(1, "ui switch signal(num=%d) caught, now switched to %d", signo, g_bHideUIApp);
        if (!g_bHideUIApp)
            updateWindow(1);
    }
    return 0;
}

int CKestaMainFrame::onSignal_sigusr2(int)
{
    return 0;
}

#include "platform-ui/hosted/KestaHostedWnd.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qoproc.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/controls/KestaHostedChild.h"
#include "platform-ui/shell/controls/KestaKeptChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int CKestaHostedWnd::STOP_WAIT_MS = 3000;

namespace {

constexpr SHostedProgram kPrograms[] = {
#define KESTA_HOSTED_PROGRAM(Kind, caption, path, name, announce) {caption, path, name, announce},
#include "platform-ui/hosted/KestaHostedPrograms.def"
#undef KESTA_HOSTED_PROGRAM
};

constexpr int kPollMs = 200;

// True when our child is gone: reaped here, or already by the SIGCHLD step.
bool gone(pid_t pid)
{
    const pid_t got = waitpid(pid, nullptr, WNOHANG);
    return got == pid || (got < 0 && errno == ECHILD);
}

// True while the child is ours and not reaped (running or ended): its
// process id, and so its group's, cannot belong to anyone else then.
bool unreaped(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

}  // namespace

const SHostedProgram& hostedProgram(EHostedKind kind)
{
    return kPrograms[static_cast<int>(kind)];
}

CKestaHostedWnd::CKestaHostedWnd(EHostedKind kind)
    : CKestaProgramWnd(hostedProgram(kind).caption, nullptr), m_prog(hostedProgram(kind))
{
}

CKestaHostedWnd::~CKestaHostedWnd()
{
    if (m_bStarted)
        stopProgram();
}

void CKestaHostedWnd::argumentText(const RECT& rc, char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%d,%d,%d,%d", static_cast<int>(rc.left),
                  static_cast<int>(rc.top + 60), static_cast<int>(rc.right), static_cast<int>(rc.bottom + 60));
}

int CKestaHostedWnd::startProgram()
{
    if (m_bStarted) {
        quorlog(2, "done!(ret=%d)", 2);
        return -1;
    }
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    ClientToScreen(m_hWnd, &rc.left, &rc.top);
    ClientToScreen(m_hWnd, &rc.right, &rc.bottom);
    m_bStarted = 0;
    m_bShown = 0;
    char args[64], path[512];
    argumentText(rc, args, sizeof args);
    std::snprintf(path, sizeof path, "%s%s", kesta_fakeroot, m_prog.path);
    if (m_prog.announce) {
        std::printf("---args: %s----\n", args);
        std::printf("---start fork----\n");
        std::fflush(stdout);
    }
    // Under a keeper, so that the stop also reaches what the program starts
    // (a capture engine it leaves running, also one that left its group) and
    // what it leaves when it ends.
    const pid_t pid = kestaForkKept(
        [&] {
            qo_proc_clean(0, 0);
            qo_proc_invoke(2, path, args);
            _exit(0);
        },
        &m_stopFd);
    if (m_prog.announce) {
        std::printf("---end fork----%d\n", pid);
        std::fflush(stdout);
    }
    m_pid = pid > 0 ? pid : -1;
    g_pidHostedChild = m_pid;
    m_bStarted = 1;
    m_bShown = 1;
    return 0;
}

int CKestaHostedWnd::stopProgram()
{
    const pid_t pid = m_pid;
    m_pid = -1;
    if (pid > 0) {
        quorlog(1, "wait %s application(pid=%d) to stop ...", m_prog.name, pid);
        quorlog(1, "kill %s application(pid=%d) with SIGKILL", m_prog.name, pid);
        // The keeper SIGKILLs the program and everything it holds, then ends.
        kestaEndKept(&m_stopFd);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(STOP_WAIT_MS);
        while (!gone(pid)) {
            if (std::chrono::steady_clock::now() >= deadline) {
                quorlog(0, "%s application(pid=%d) did not end after SIGKILL", m_prog.name, pid);
                // Its group at least, while the group is still ours.
                if (unreaped(pid))
                    kill(-pid, SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        if (g_pidHostedChild == pid)
            g_pidHostedChild = -1;
    }
    m_bStarted = 0;
    return 0;
}

int CKestaHostedWnd::setShown(int shown)
{
    if (m_bStarted)
        m_bShown = shown;
    return 0;
}

int CKestaHostedWnd::onPaint(CDC* dc)
{
    if (!m_bStarted) {
        CStatic::onPaint(dc);
        startProgram();
    } else if (isWindowVisible(1)) {
        setShown(1);
    }
    return 0;
}

int CKestaHostedWnd::onDeleteChild(int)
{
    return stopProgram();
}

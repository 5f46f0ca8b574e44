#include "apps/storage/StorageConverter.h"

#include "apps/storage/KestaCGIStorage.h"
#include "base/qolog.h"
#include "base/qoproc.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int64_t nowMs()
{
    timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Sleeps until the child may have ended, at most left milliseconds: on its
// process descriptor, or in short naps on kernels without one.
void napFor(int pidfd, int64_t left)
{
    if (pidfd >= 0) {
        pollfd p = {pidfd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left > 1000 ? 1000 : left));
    } else {
        ::usleep(static_cast<useconds_t>(left > 10 ? 10 : left) * 1000);
    }
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t g_stopSignal = 0;

void onStopSignal(int signal)
{
    g_stopSignal = signal;
}

// Catches the stop signals while a converter runs, so that storage ends the
// converter and cleans up instead of leaving both behind; the handlers
// before it come back when it ends.
class CStopSignals {
public:
    CStopSignals()
    {
        struct sigaction sa = {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        for (int i = 0; i < kCount; ++i)
            ::sigaction(kStopSignals[i], &sa, &m_old[i]);
    }
    ~CStopSignals()
    {
        for (int i = 0; i < kCount; ++i)
            ::sigaction(kStopSignals[i], &m_old[i], nullptr);
    }
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

    // In the child, before it becomes the converter.
    static void resetInChild()
    {
        for (const int s : kStopSignals)
            ::signal(s, SIG_DFL);
    }

private:
    static constexpr int kCount = static_cast<int>(sizeof kStopSignals / sizeof kStopSignals[0]);
    struct sigaction m_old[kCount];
};

}  // namespace

int kesta_cgi_stop_signal()
{
    return g_stopSignal;
}

int kesta_cgi_convert_timeout()
{
    const char* text = std::getenv(KESTA_CGI_CONVERT_TIMEOUT_ENV);
    char* end = nullptr;
    const long seconds = text ? std::strtol(text, &end, 10) : 0;
    if (!text || end == text || *end || seconds < 1 || seconds > 86400)
        return KESTA_CGI_CONVERT_TIMEOUT;
    return static_cast<int>(seconds);
}

SChildResult kesta_cgi_run_child(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds,
                                 int (*prepare)(void*), void* context)
{
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    const CStopSignals catching;
    if (g_stopSignal)
        return {EChildEnd::Stopped, 0};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return {EChildEnd::NotStarted, 0};
    if (pid == 0) {
        ::setpgid(0, 0);
        CStopSignals::resetInChild();
        // The converter ends with storage, also when storage is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        if (prepare)
            prepare(context);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
        }
        qo_proc_clean(1, 0);
        qo_proc_invokev(2, path.c_str(), argv.data());
        ::_exit(127);
    }
    // Also here, so that a kill at the time-out reaches the group even when
    // the child has not run its own setpgid yet.
    ::setpgid(pid, pid);
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    const int64_t deadline = nowMs() + static_cast<int64_t>(timeoutSeconds) * 1000;
    SChildResult result = {EChildEnd::TimedOut, 0};
    for (;;) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) {
            result = {EChildEnd::Exited, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
            break;
        }
        if (got < 0 && errno != EINTR) {
            // Someone else took the child: nothing of ours is left to stop.
            result = {EChildEnd::NotAwaited, 0};
            break;
        }
        if (g_stopSignal) {
            quorlog(0, "signal %d: converter(pid=%d) killed", static_cast<int>(g_stopSignal), static_cast<int>(pid));
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            result = {EChildEnd::Stopped, 0};
            break;
        }
        const int64_t left = deadline - nowMs();
        if (left <= 0) {
            quorlog(0, "converter(pid=%d) still running after %d s, killed", static_cast<int>(pid), timeoutSeconds);
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        napFor(pidfd, left);
    }
    if (pidfd >= 0)
        ::close(pidfd);
    return result;
}

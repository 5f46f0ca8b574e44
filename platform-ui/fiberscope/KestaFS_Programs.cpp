#include "platform-ui/fiberscope/KestaFS_Programs.h"

#include "base/qolog.h"
#include "base/qoproc.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaBrowserWnd.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto kPoll = std::chrono::milliseconds(2);

}  // namespace

pid_t kestaFS_start(const std::string& path, const std::vector<std::string>& args)
{
    // Everything the child needs is made before the fork.
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<const char*> argv{name.c_str()};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    const pid_t pid = fork();
    if (pid == 0) {
        kestaChildSignalsDefault();
        qo_proc_clean(0, 0);
        execv(path.c_str(), const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (pid < 0)
        quorlog(0, "start of %s failed!(errno=%d)", path.c_str(), errno);
    return pid < 0 ? -1 : pid;
}

int kestaFS_reap(pid_t* pid, int ms)
{
    if (!pid || *pid <= 0)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const pid_t r = waitpid(*pid, nullptr, WNOHANG);
        if (r == *pid || (r < 0 && errno == ECHILD)) {
            *pid = -1;
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(kPoll);
    }
}

int kestaFS_kill(pid_t* pid)
{
    if (!pid || *pid <= 0)
        return 0;
    const pid_t was = *pid;
    kill(was, SIGKILL);
    if (kestaFS_reap(pid, g_stKestaFSSettings.killWaitMs) == 0)
        return 0;
    quorlog(0, "program(pid=%d) still there after SIGKILL", static_cast<int>(was));
    return -1;
}

int kestaFS_run(const std::string& path)
{
    pid_t pid = kestaFS_start(path, {});
    if (pid < 0)
        return -1;
    if (kestaFS_reap(&pid, g_stKestaFSSettings.driverWaitMs) == 0)
        return 0;
    quorlog(0, "%s did not end within %d ms, killed", path.c_str(), g_stKestaFSSettings.driverWaitMs);
    kestaFS_kill(&pid);
    return -1;
}

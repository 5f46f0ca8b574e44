/*
 * Starts outside programs and waits for them by polling waitpid, so that a wait can end at a
 * deadline. kestaFS_run chains the others: start, a reap within driverWaitMs, then kestaFS_kill,
 * which sends SIGKILL and reaps again within killWaitMs. The caller's pid variable carries the
 * state between them and is -1 once reaped.
 */
#include "platform-ui/fiberscope/KestaFS_Programs.h"

#include "base/qolog.h"
#include "base/qoproc.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaChildProcess.h"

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
    return kestaStartProgram(path, args);
}

int kestaFS_reap(pid_t* pid, int ms)
{
    if (!pid || *pid <= 0)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const pid_t r = waitpid(*pid, nullptr, WNOHANG);
        // ECHILD means there is no such child left to wait for, so it counts as ended; another
        // error is polled again until the deadline.
        if (r == *pid || (r < 0 && errno == ECHILD)) {
            *pid = -1;
            return 0;
        }
        // Tested after waitpid, so even ms = 0 polls once.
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

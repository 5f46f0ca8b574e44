#include "platform-ui/shell/controls/KestaKeptChild.h"

#include "base/qoproc.h"
#include "platform-ui/shell/controls/KestaChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kPassedOn[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};

// The parent of a process from /proc/PID/stat, or -1.
pid_t parentOf(pid_t pid)
{
    char path[32], text[512];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const char* close = std::strrchr(text, ')');
    int ppid = -1;
    return close && std::sscanf(close + 1, " %*c %d", &ppid) == 1 ? ppid : -1;
}

// Every process below root: a walk of /proc, so that it holds on any kernel
// and for children of any thread.
std::vector<pid_t> descendantsOf(pid_t root)
{
    std::vector<std::pair<pid_t, pid_t>> links;  // process, parent
    if (DIR* dir = opendir("/proc")) {
        while (const dirent* entry = readdir(dir)) {
            char* end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (pid > 0 && *end == '\0')
                links.emplace_back(static_cast<pid_t>(pid), parentOf(static_cast<pid_t>(pid)));
        }
        closedir(dir);
    }
    std::vector<pid_t> found{root};
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& link : links)
            if (link.second == found[i])
                found.push_back(link.first);
    found.erase(found.begin());
    return found;
}

// SIGKILLs everything below the keeper until nothing is left. A killed
// parent's children come to the keeper as it ends, and are found on the
// next round.
void endAll()
{
    for (;;) {
        for (const pid_t pid : descendantsOf(getpid()))
            kill(pid, SIGKILL);
        if (waitpid(-1, nullptr, 0) < 0 && errno == ECHILD)
            return;
    }
}

[[noreturn]] void keep(int stopFd, const std::function<void()>& program)
{
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    for (const int signo : kPassedOn)
        sigaddset(&set, signo);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    const int signals = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    const pid_t child = signals < 0 ? -1 : fork();
    if (child == 0) {
        close(signals);
        close(stopFd);
        kestaChildSignalsDefault();
        program();
        _exit(127);
    }
    if (child < 0)
        _exit(127);
    bool programRuns = true;
    for (;;) {
        pollfd fds[2] = {{stopFd, POLLIN, 0}, {signals, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        // Closed by the stop, or by the frame's end.
        if (fds[0].revents)
            break;
        signalfd_siginfo info{};
        while (read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            if (info.ssi_signo != SIGCHLD && programRuns)
                kill(child, static_cast<int>(info.ssi_signo));
        for (;;) {
            const pid_t got = waitpid(-1, nullptr, WNOHANG);
            if (got == child)
                programRuns = false;
            if (got > 0)
                continue;
            if (got < 0 && errno == ECHILD)
                _exit(0);
            break;
        }
    }
    endAll();
    _exit(0);
}

}  // namespace

pid_t kestaForkKept(const std::function<void()>& program, int* stopFd)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // A group of its own (set on both sides, so that it holds before either
    // goes on): the frame's last resort, a SIGKILL of the group, reaches the
    // keeper and the program.
    const pid_t pid = kestaForkChild([&] {
        setpgid(0, 0);
        close(ends[1]);
        qo_proc_clean(0, 1, ends[0]);
        keep(ends[0], program);
    });
    close(ends[0]);
    if (pid < 0) {
        close(ends[1]);
        return -1;
    }
    setpgid(pid, pid);
    *stopFd = ends[1];
    return pid;
}

void kestaEndKept(int* stopFd)
{
    if (*stopFd >= 0)
        close(*stopFd);
    *stopFd = -1;
}

#include "base/qoproc.h"

#include "base/qoio.h"
#include "base/qolog.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kTextSize = 256;
constexpr int kMaxWords = 255;

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int64_t nowMicros()
{
    qo_timeval t;
    qo_get_clock(&t);
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_usec;
}

// Reads up to size - 1 bytes of a small /proc file and ends them with a NUL.
ssize_t readSmallFile(const char* path, char* buf, size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // A failed read ends the text as the end of the file does.
    const size_t got = qo_read_all(fd, buf, size - 1);
    ::close(fd);
    buf[got] = '\0';
    return static_cast<ssize_t>(got);
}

bool processMatches(long pid, const char* wanted)
{
    char path[64];
    char exe[kTextSize + 1];
    std::snprintf(path, sizeof path, "/proc/%ld/exe", pid);
    const ssize_t n = ::readlink(path, exe, kTextSize);
    if (n > 0) {
        exe[n] = '\0';
        if (std::strcmp(baseName(exe), wanted) == 0)
            return true;
    }

    // Scripts: the interpreter is the executable, the first argument names them.
    char cmd[kTextSize];
    std::snprintf(path, sizeof path, "/proc/%ld/cmdline", pid);
    if (readSmallFile(path, cmd, sizeof cmd) > 0 && std::strcmp(baseName(cmd), wanted) == 0)
        return true;
    return false;
}

// Result of a non-blocking poll: true when the child has ended (or is not
// ours to wait for any more).
bool childEnded(int32_t pid)
{
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

void closeFrom(unsigned int first, unsigned int last)
{
    if (first > last)
        return;
    if (::close_range(first, last, 0) == 0)
        return;
    struct rlimit rl;
    unsigned int top = 65536;
    if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < top)
        top = static_cast<unsigned int>(rl.rlim_cur);
    for (unsigned int fd = first; fd <= last && fd < top; ++fd)
        ::close(static_cast<int>(fd));
}

int execWith(const char* path, std::vector<char*>& argv)
{
    argv.push_back(nullptr);
    ::execv(path, argv.data());
    return 0;
}

}  // namespace

int32_t qo_get_clock(qo_timeval* record)
{
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    if (record) {
        record->tv_sec = static_cast<int32_t>(ts.tv_sec);
        record->tv_usec = static_cast<int32_t>(ts.tv_nsec / 1000);
    }
    return static_cast<int32_t>(ts.tv_sec);
}

int qo_read_wait(int fd, const qo_timeval* timeout)
{
    if (fd < 0)
        return -1;
    struct timespec ts = {0, 0};
    if (timeout) {
        const int64_t us = static_cast<int64_t>(timeout->tv_sec) * 1000000 + timeout->tv_usec;
        if (us > 0) {
            ts.tv_sec = static_cast<time_t>(us / 1000000);
            ts.tv_nsec = static_cast<long>(us % 1000000) * 1000;
        }
    }
    // poll rather than select: descriptors above FD_SETSIZE must not overflow a set.
    struct pollfd p = {fd, POLLIN, 0};
    const int r = ::ppoll(&p, 1, &ts, nullptr);
    if (r < 0)
        return -1;
    if (r == 0)
        return 0;
    if (p.revents & POLLNVAL)
        return -1;
    return 1;
}

char* qo_get_tmpnam(char* buffer)
{
    if (!buffer)
        return nullptr;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        uint32_t r = 0;
        if (::getrandom(&r, sizeof r, 0) != static_cast<ssize_t>(sizeof r))
            r = static_cast<uint32_t>(std::rand());
        char name[QO_TMPNAM_SIZE];
        std::snprintf(name, sizeof name, "/tmp/.qo_%u", r);
        // Creating it reserves the name; nothing planted in /tmp is followed.
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            std::memcpy(buffer, name, sizeof name);
            return buffer;
        }
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

int qo_get_pidarr(const char* name, int32_t* pids, int max)
{
    if (!name || !*name)
        return 0;
    const char* wanted = baseName(name);
    if (!*wanted)
        return 0;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;

    int count = 0;
    while (count < max) {
        const struct dirent* e = ::readdir(proc);
        if (!e)
            break;
        if (!std::isdigit(static_cast<unsigned char>(e->d_name[0])))
            continue;
        if (e->d_type != DT_DIR) {
            struct stat st;
            if (e->d_type != DT_UNKNOWN || ::fstatat(::dirfd(proc), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISDIR(st.st_mode))
                continue;
        }
        const long pid = std::strtol(e->d_name, nullptr, 10);
        if (pid <= 0 || !processMatches(pid, wanted))
            continue;
        if (pids)
            pids[count] = static_cast<int32_t>(pid);
        ++count;
    }
    ::closedir(proc);
    return count;
}

int32_t qo_get_pidof(const char* name)
{
    int32_t pid = -1;
    return qo_get_pidarr(name, &pid, 1) == 1 ? pid : -1;
}

int qo_pid2basename(int32_t pid, char* out)
{
    if (!out)
        return -1;
    out[0] = '\0';
    if (pid < 0)
        return -1;
    char path[64];
    char exe[kTextSize];
    std::snprintf(path, sizeof path, "/proc/%d/exe", pid);
    const ssize_t n = ::readlink(path, exe, sizeof exe - 1);
    if (n <= 0)
        return -1;
    exe[n] = '\0';
    std::snprintf(out, kTextSize, "%s", baseName(exe));
    return 0;
}

int qo_pid2argv(int32_t pid, char** argv, int max)
{
    static thread_local char texts[1024];
    if (!argv || max < 1)
        return -1;
    argv[0] = nullptr;
    if (pid < 0)
        return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/cmdline", pid);
    const ssize_t n = readSmallFile(path, texts, sizeof texts);
    if (n < 0)
        return -1;
    if (n == 0)
        return -2;
    int argc = 0;
    for (ssize_t i = 0; i < n && argc < max - 1;) {
        argv[argc++] = texts + i;
        i += static_cast<ssize_t>(std::strlen(texts + i)) + 1;
    }
    argv[argc] = nullptr;
    return 0;
}

int qo_proc_killwait(int log_level, int32_t* pid, int send_signals, int32_t timeout)
{
    if (!pid || *pid <= 0)
        return 0;

    if (childEnded(*pid)) {
        quorlog(log_level, "process(pid=%d) already exited!", *pid);
        *pid = 0;
    } else {
        const int64_t deadline = nowMicros() + (timeout > 0 ? timeout : 0);
        if (send_signals) {
            ::kill(*pid, SIGTERM);
            quorlog(log_level, "kill process(pid=%d) by SIGTERM.", *pid);
        }
        while (*pid > 0) {
            if (childEnded(*pid)) {
                quorlog(log_level, "process(pid=%d) were killed by SIGTERM!", *pid);
                *pid = 0;
                break;
            }
            const int64_t remaining = deadline - nowMicros();
            if (remaining <= 0) {
                if (send_signals) {
                    ::kill(*pid, SIGSEGV);
                    quorlog(log_level, "kill process(pid=%d) by SIGSEGV.", *pid);
                    ::usleep(20000);
                    if (childEnded(*pid)) {
                        quorlog(log_level, "process(pid=%d) killed by SIGSEGV!", *pid);
                        *pid = 0;
                    }
                }
                break;
            }
            if (remaining >= 1000000) {
                quorlog(log_level, "wait process(pid=%d) by sleep(1) ...", *pid);
                ::sleep(1);
            } else {
                quorlog(log_level, "wait process(pid=%d) by usleep(%d) ...", *pid, static_cast<int>(remaining));
                ::usleep(static_cast<useconds_t>(remaining));
            }
        }
    }
    quorlog(log_level, "done!");
    return *pid > 0 ? -1 : 0;
}

int qo_proc_invoke(int log_level, const char* path, const char* args)
{
    if (!path || !*path) {
        quorlog(log_level, "running app not specified!");
        return 0;
    }
    if (::access(path, X_OK) != 0) {
        quorlog(log_level, "running app(%s) doesn't exist!", path);
        return 0;
    }
    if (!args)
        args = "";
    quorlog(log_level, "run app(%s) in proc=%d with args(%s) ...", path, static_cast<int>(::getpid()), args);

    char command[kTextSize];
    const int len = std::snprintf(command, sizeof command, "%s %s", baseName(path), args);
    if (len < 0 || static_cast<size_t>(len) >= sizeof command) {
        // A cut command line would run the program with other arguments.
        quorlog(log_level, "args of app(%s) too long!", path);
        return 0;
    }
    std::vector<char*> argv;
    char* save = nullptr;
    for (char* w = ::strtok_r(command, " \t", &save); w && static_cast<int>(argv.size()) < kMaxWords;
         w = ::strtok_r(nullptr, " \t", &save))
        argv.push_back(w);
    return execWith(path, argv);
}

int qo_proc_invokev(int log_level, const char* path, const char* const* args)
{
    if (!path || !*path) {
        quorlog(log_level, "running app not specified!");
        return 0;
    }
    if (::access(path, X_OK) != 0) {
        quorlog(log_level, "running app(%s) doesn't exist!", path);
        return 0;
    }
    quorlog(log_level, "run app(%s) in proc=%d ...", path, static_cast<int>(::getpid()));

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(baseName(path)));
    for (const char* const* a = args; a && *a; ++a)
        argv.push_back(const_cast<char*>(*a));
    return execWith(path, argv);
}

int qo_proc_clean(int keep_stdio, int count, ...)
{
    std::vector<unsigned int> keep;
    va_list ap;
    va_start(ap, count);
    for (int i = 0; i < count; ++i) {
        const int fd = va_arg(ap, int);
        if (fd > 2)
            keep.push_back(static_cast<unsigned int>(fd));
    }
    va_end(ap);
    std::sort(keep.begin(), keep.end());

    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && !keep_stdio)
        for (int fd = 0; fd <= 2; ++fd)
            if (fd != null)
                ::dup2(null, fd);

    // Every inherited descriptor from 3 up goes, /dev/null's own included.
    unsigned int next = 3;
    for (unsigned int fd : keep) {
        if (fd > next)
            closeFrom(next, fd - 1);
        next = std::max(next, fd + 1);
    }
    closeFrom(next, ~0u);
    return null >= 0 ? 0 : -1;
}

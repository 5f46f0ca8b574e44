/*
 * Starts and stops the outside engine program and sets up the local socket through which it
 * delivers its data. StartAppEngines listens on a socket in a private folder, forks the engine
 * with that folder as its working directory and waits for it to connect. The accepted connection
 * is left in sockFd, which the page passes to the store. The listener, the connection and the
 * engine's process id are globals, and StopAppEngines returns them all to their idle values, so it
 * may be called at any time.
 */
#include "platform-ui/wsa/KestaWSAEngine.h"

#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qoproc.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

// 0 is the 2.4 GHz band and 1 the 5 GHz band; the value is read when the engine is forked, so a
// change takes effect at the next start.
int s_band = 0;
int mainEngineSock = -1;
int sockFd = -1;
const SWsaModuleImage moduleImage[1] = {{"/usr/local/bin/wsa_raw", "wsa_raw"}};

namespace {

constexpr char kSocketName[] = "SERVERSOCK";
constexpr int kPollStepMs = 50;

// 0 while no engine runs. The tests for a positive value matter, because kill with pid 0 would
// signal our whole process group.
pid_t g_engine = 0;

std::string socketDir()
{
    const SWsaEngineSettings& s = wsaEngineSettings();
    return s.socketDir.empty() ? std::string(kesta_fakeroot) + "/var/run/wsa" : s.socketDir;
}

// A folder of ours alone: made 0700, or an existing real folder of our user
// set back to 0700 (a link or another's folder is refused).
bool privateDir(const std::string& dir)
{
    if (qo_mkdir_parent(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    return chmod(dir.c_str(), 0700) == 0;
}

// Waits for the tool to end but ignores its result, so a failed mount does not stop the engine
// from being started.
void runMount()
{
    const std::string& set = wsaEngineSettings().mountTool;
    const std::string tool = set.empty() ? std::string(kesta_fakeroot) + "/bin/mount" : set;
    const pid_t pid = fork();
    if (pid == 0) {
        qo_proc_clean(1, 0);
        const char* const argv[] = {"mount", "-t", "usbfs", "none", "/proc/bus/usb", nullptr};
        execv(tool.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    if (pid > 0)
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
}

// The strings are built before the fork, so the child need not allocate memory for them. The
// parent gets the child's pid, or -1 when the fork failed.
pid_t startEngine(const SWsaModuleImage& m, const std::string& dir)
{
    const std::string path = std::string(kesta_fakeroot) + m.path;
    const char* option = s_band == 1 ? "-r 2" : nullptr;
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: only async-signal-safe calls until the program runs.
    if (chdir(dir.c_str()) != 0)
        _exit(1);
    qo_proc_clean(1, 0);
    const char* const args[] = {option, nullptr};
    qo_proc_invokev(-1, path.c_str(), args);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "errno=%d\n", errno);
    if (n > 0 && write(1, line, static_cast<size_t>(n)) < 0)
        _exit(1);
    _exit(0);
}

void reapEngine()
{
    if (g_engine > 0) {
        kill(g_engine, SIGKILL);
        // Waits again if a signal interrupts the call; otherwise the killed engine could stay
        // behind as a zombie.
        while (waitpid(g_engine, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    g_engine = 0;
}

void closeListener()
{
    if (mainEngineSock >= 0) {
        close(mainEngineSock);
        unlink(wsaSocketPath().c_str());
    }
    mainEngineSock = -1;
}

// The engine's connection, -1 when none came in time or the engine ended.
int awaitEngine()
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(wsaEngineSettings().connectWaitMs);
    while (clock::now() < deadline) {
        // This call has already collected the ended engine, so the pid is cleared; a later kill
        // could otherwise hit an unrelated process that was given the same number.
        if (waitpid(g_engine, nullptr, WNOHANG) == g_engine) {
            g_engine = 0;
            return -1;
        }
        pollfd p{mainEngineSock, POLLIN, 0};
        // The wait is cut into steps of 50 ms, so an engine that ends early is noticed long before
        // a longer deadline. A timeout or an interrupted poll just goes round again.
        if (poll(&p, 1, kPollStepMs) < 1)
            continue;
        const int fd = accept4(mainEngineSock, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            std::printf("main accept sock fail: %d\n", errno);
            continue;
        }
        ucred cred{};
        socklen_t len = sizeof cred;
        // A refused peer is closed and the wait goes on, leaving the engine the rest of the time
        // to connect.
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
            wsaPeerAccepted(cred.pid, cred.uid, g_engine, geteuid()))
            return fd;
        std::printf("main engine peer refused: pid %d\n", static_cast<int>(cred.pid));
        close(fd);
    }
    return -1;
}

}  // namespace

SWsaEngineSettings& wsaEngineSettings()
{
    static SWsaEngineSettings settings;
    return settings;
}

pid_t wsaEnginePid()
{
    return g_engine;
}

wsa::CRecordReader& wsaEngineReader()
{
    static wsa::CRecordReader reader;
    return reader;
}

// Accepts the forked child itself or a process of our own user. With no child the first test
// fails, so a peer pid of 0 does not match a child of 0.
bool wsaPeerAccepted(pid_t peerPid, uid_t peerUid, pid_t child, uid_t self)
{
    return (child > 0 && peerPid == child) || peerUid == self;
}

std::string wsaSocketPath()
{
    return socketDir() + "/" + kSocketName;
}

// Begins with a full stop, so a second call replaces the running engine. The socket is listening
// before the fork, which lets the engine connect as soon as it runs. Each failure after the socket
// exists closes it again before returning false.
bool StartAppEngines()
{
    StopAppEngines();
    runMount();
    const std::string dir = socketDir();
    const std::string path = wsaSocketPath();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The terminating zero must fit too: with the 108 bytes Linux gives sun_path, the longest
    // accepted path has 107 characters.
    if (!privateDir(dir) || path.size() >= sizeof addr.sun_path) {
        std::printf("main engine socket bind fail ! ");
        std::fflush(stdout);
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    mainEngineSock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (mainEngineSock < 0) {
        std::printf("main engine socket create fail ! ");
        std::fflush(stdout);
        return false;
    }
    // A socket file left from an earlier run would make bind fail. When there is none, the failed
    // unlink is only printed.
    if (unlink(path.c_str()) != 0)
        std::printf("unlink fail: %d\n", errno);
    if (bind(mainEngineSock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(mainEngineSock, 1) != 0) {
        std::printf("main engine socket bind fail ! ");
        std::fflush(stdout);
        close(mainEngineSock);
        mainEngineSock = -1;
        return false;
    }
    std::fflush(stdout);
    for (const SWsaModuleImage& m : moduleImage) {
        g_engine = startEngine(m, dir);
        if (g_engine < 0) {
            g_engine = 0;
            std::printf("fork failed ! terminating ");
            std::fflush(stdout);
            closeListener();
            return false;
        }
    }
    sockFd = awaitEngine();
    if (sockFd < 0) {
        std::printf("main accept sock fail: %d\n", ETIMEDOUT);
        std::fflush(stdout);
        StopAppEngines();
        return false;
    }
    return true;
}

// Resetting the reader drops what it holds of the old connection, so the next engine's data does
// not continue a record that was cut off.
void StopAppEngines()
{
    if (sockFd >= 0)
        close(sockFd);
    sockFd = -1;
    wsaEngineReader().reset();
    reapEngine();
    closeListener();
}

/*
 * Polls the kernel's socket tables until a started child listens on its port, ends, or the wait is
 * given up. A table row yields the listening socket's inode, and the child's descriptor links tell
 * whether it holds that inode, so another process on the port is not mistaken for it. The outcome
 * then decides whether the link is marked as lost.
 */
#include "module-ui/engine/ServerWait.h"

#include "engine/core/Thread.h"
#include "engine/hw/UsbArea.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned long kStepMs = 20;
// The listen state, 10, as the tables print it in hexadecimal.
constexpr const char* kListenState = "0A";

// One table of /proc/net: lines "N: LOCAL:PORT REMOTE:PORT STATE TX:RX TR:WHEN
// RETRANSMITS UID TIMEOUT INODE ...", the addresses in hexadecimal. Calls
// found(inode) for each socket listening on port at one of the addresses
// until it returns true; whether one did.
template <typename TFound>
bool listensIn(const char* table, unsigned short port, const char* const* addresses, TFound found)
{
    FILE* f = std::fopen(table, "re");
    if (f == nullptr)
        return false;
    char line[512];
    bool any = false;
    std::fgets(line, sizeof line, f);  // heading
    while (!any && std::fgets(line, sizeof line, f) != nullptr) {
        char local[64];
        char remote[64];
        char state[8];
        unsigned long inode = 0;
        // Five skipped fields lie between the state and the inode; a row that lacks one of the
        // four kept values is passed over.
        if (std::sscanf(line, " %*[^:]: %63s %63s %7s %*s %*s %*s %*s %*s %lu", local, remote, state, &inode) != 4)
            continue;
        // The last colon parts address and hexadecimal port: "0100007F:1F90" is port 8080.
        char* colon = std::strrchr(local, ':');
        if (colon == nullptr || std::strcmp(state, kListenState) != 0)
            continue;
        *colon = '\0';
        unsigned int p = 0;
        if (std::sscanf(colon + 1, "%x", &p) != 1 || p != port)
            continue;
        // The address is compared first, so found, which may scan a process's descriptors, runs
        // only for a matching row. When it says no, later rows are still tried.
        for (const char* const* a = addresses; *a != nullptr && !any; ++a)
            any = strcasecmp(local, *a) == 0 && found(inode);
    }
    std::fclose(f);
    return any;
}

// Whether one of pid's descriptors is the socket with that inode.
bool ownsSocket(pid_t pid, unsigned long inode)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    const std::string socket = "socket:[" + std::to_string(inode) + "]";
    bool owns = false;
    while (!owns) {
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        char target[64];
        const ssize_t n = ::readlinkat(::dirfd(dir), entry->d_name, target, sizeof target);
        // readlinkat adds no terminating null, so the length must match before the text is
        // compared; a failed read gives -1 and never matches.
        owns = n == static_cast<ssize_t>(socket.size()) && socket.compare(0, socket.size(), target, n) == 0;
    }
    ::closedir(dir);
    return owns;
}

}  // namespace

bool BrennTcpListening(unsigned short port, pid_t pid)
{
    static const char* const v4[] = {"0100007F", "00000000", nullptr};
    static const char* const v6[] = {"00000000000000000000000000000000", "0000000000000000FFFF00000100007F", nullptr};
    const auto counts = [pid](unsigned long inode) { return pid <= 0 || ownsSocket(pid, inode); };
    return listensIn("/proc/net/tcp", port, v4, counts) || listensIn("/proc/net/tcp6", port, v6, counts);
}

EServerWait BrennWaitForServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit)
{
    // Only the sleeps are counted: a timeout of 50 looks at 0, 20, 40 and 60 and gives up at 60.
    for (unsigned long waited = 0;; waited += kStepMs) {
        if (BrennTcpListening(port, pid))
            return EServerWait::kListening;
        if (BrennReapChild(pid, "USB server"))
            return EServerWait::kEnded;
        if (quit != nullptr && *quit)
            return EServerWait::kQuit;
        // Asked again without the pid, any listener counts, which tells a port held by another
        // process from a silent one.
        if (waited >= timeoutMs)
            return BrennTcpListening(port) ? EServerWait::kPortTaken : EServerWait::kNotListening;
        CThread::Sleep(kStepMs);
    }
}

void BrennAwaitUsbServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit,
                         const char* program)
{
    // No server was started, so there is nothing to wait for or reap.
    if (pid <= 0) {
        SetUsbServerEnded();
        return;
    }
    switch (BrennWaitForServer(pid, port, timeoutMs, quit)) {
    case EServerWait::kListening:
    case EServerWait::kQuit: return;
    case EServerWait::kNotListening:
        std::fprintf(stderr, "%s: the USB server does not listen on port %u; going on without it\n", program, port);
        return;
    case EServerWait::kPortTaken:
        std::fprintf(stderr, "%s: another program holds the USB server's port %u; module link lost\n", program, port);
        break;
    case EServerWait::kEnded:
        std::fprintf(stderr, "%s: the USB server ended before it listened; module link lost\n", program);
        break;
    }
    // Reached only by the cases that break; those that return leave the link usable.
    SetUsbServerEnded();
}

bool BrennReapChild(pid_t pid, const char* name)
{
    if (pid <= 0)
        return true;
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // No such child, for instance because an earlier call reaped it: this counts as ended, and
    // nothing is logged.
    if (r < 0 && errno == ECHILD)
        return true;
    // waitpid gives 0 while the child still runs.
    if (r != pid)
        return false;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "%s(pid=%d) killed by signal %d\n", name, static_cast<int>(pid), WTERMSIG(status));
    else
        std::fprintf(stderr, "%s(pid=%d) ended with status %d\n", name, static_cast<int>(pid), WEXITSTATUS(status));
    return true;
}

#include "module-ui/engine/ServerWait.h"

#include "engine/core/Thread.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>

namespace {

constexpr unsigned long kStepMs = 20;
constexpr const char* kListenState = "0A";

// One table of /proc/net: lines "N: LOCAL:PORT REMOTE:PORT STATE ...", the
// addresses in hexadecimal.
bool listensIn(const char* table, unsigned short port, const char* const* addresses)
{
    FILE* f = std::fopen(table, "re");
    if (f == nullptr)
        return false;
    char line[512];
    bool found = false;
    std::fgets(line, sizeof line, f);  // heading
    while (!found && std::fgets(line, sizeof line, f) != nullptr) {
        char local[64];
        char remote[64];
        char state[8];
        if (std::sscanf(line, " %*[^:]: %63s %63s %7s", local, remote, state) != 3)
            continue;
        char* colon = std::strrchr(local, ':');
        if (colon == nullptr || std::strcmp(state, kListenState) != 0)
            continue;
        *colon = '\0';
        unsigned int p = 0;
        if (std::sscanf(colon + 1, "%x", &p) != 1 || p != port)
            continue;
        for (const char* const* a = addresses; *a != nullptr && !found; ++a)
            found = strcasecmp(local, *a) == 0;
    }
    std::fclose(f);
    return found;
}

}  // namespace

bool BrennTcpListening(unsigned short port)
{
    static const char* const v4[] = {"0100007F", "00000000", nullptr};
    static const char* const v6[] = {"00000000000000000000000000000000", "0000000000000000FFFF00000100007F", nullptr};
    return listensIn("/proc/net/tcp", port, v4) || listensIn("/proc/net/tcp6", port, v6);
}

bool BrennWaitForServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit)
{
    for (unsigned long waited = 0;; waited += kStepMs) {
        if (BrennTcpListening(port))
            return true;
        if (waited >= timeoutMs || (quit != nullptr && *quit) || BrennReapChild(pid, "USB server"))
            return false;
        CThread::Sleep(kStepMs);
    }
}

bool BrennReapChild(pid_t pid, const char* name)
{
    if (pid <= 0)
        return true;
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r < 0 && errno == ECHILD)
        return true;
    if (r != pid)
        return false;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "%s(pid=%d) killed by signal %d\n", name, static_cast<int>(pid), WTERMSIG(status));
    else
        std::fprintf(stderr, "%s(pid=%d) ended with status %d\n", name, static_cast<int>(pid), WEXITSTATUS(status));
    return true;
}

// The engine daemon's store service: each TCP connection to the engine
// address is served by one run of the store-service program, so one request
// per connection and a hung peer only ever holds its own child.
#include "platform/daemons/KestaDaemons.h"
#include "platform/daemons/LoopbackSockets.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace daemonsim {

namespace {

constexpr size_t kMaxStoreChildren = 16;

}  // namespace

bool CKestaDaemons::StartStore(std::string* error)
{
    if (options_.storeService.empty())
        return true;
    if (access(options_.storeService.c_str(), X_OK) != 0) {
        *error = "cannot run the store service " + options_.storeService;
        return false;
    }
    uint16_t bound = 0;
    storeFd_ = listenLoopbackTcp(enginePort_, &bound, error);
    return storeFd_ >= 0;
}

void CKestaDaemons::AcceptStore()
{
    const int fd = accept4(storeFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    ReapStore(false);
    if (storeChildren_.size() >= kMaxStoreChildren) {
        std::fprintf(stderr, "kesta-daemons: store connection refused, %zu requests at work\n", storeChildren_.size());
        close(fd);
        return;
    }
    const std::string timeout = std::to_string(options_.storeTimeoutMs);
    const std::string root = options_.root.empty() ? "/" : options_.root;
    const char* argv[] = {
        options_.storeService.c_str(), "--root", root.c_str(), "--timeout-ms", timeout.c_str(), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        // The connection becomes standard input; nothing else of ours is kept.
        if (dup2(fd, 0) < 0)
            _exit(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const long max = sysconf(_SC_OPEN_MAX);
        for (long i = 3; i < (max > 0 ? max : 1024); ++i)
            close(static_cast<int>(i));
        execv(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    close(fd);
    if (pid < 0) {
        std::fprintf(stderr, "kesta-daemons: store service not started: %s\n", std::strerror(errno));
        return;
    }
    storeChildren_.push_back(pid);
    std::fprintf(stderr, "kesta-daemons: engine store connection served by pid %d\n", static_cast<int>(pid));
}

void CKestaDaemons::ReapStore(bool stopping)
{
    for (pid_t pid : storeChildren_)
        if (stopping)
            kill(pid, SIGTERM);
    std::vector<pid_t> running;
    for (pid_t pid : storeChildren_) {
        int status = 0;
        if (waitpid(pid, &status, stopping ? 0 : WNOHANG) == 0)
            running.push_back(pid);
    }
    storeChildren_.swap(running);
}

}  // namespace daemonsim

#include "platform-ui/iptv/KestaIptvPrograms.h"

#include "base/qolog.h"
#include "base/qoproc.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/shell/controls/KestaChildProcess.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

SKestaIPTVSettings g_stKestaIPTVSettings;

namespace {

constexpr auto kPoll = std::chrono::milliseconds(2);

// Reaps pid within ms; its wait status in *status. 0 once it ended, -1
// while it still runs.
int reap(pid_t pid, int ms, int* status)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const pid_t r = waitpid(pid, status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD))
            return 0;
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(kPoll);
    }
}

void logEnd(pid_t pid, int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        quorlog(0, "program(pid=%d) could not be started", static_cast<int>(pid));
}

// The real user id of a process, -1 when it cannot be read.
long ownerOf(const std::string& proc)
{
    std::ifstream in(proc + "/status");
    std::string key;
    while (in >> key) {
        if (key == "Uid:") {
            long uid = -1;
            in >> uid;
            return uid;
        }
        in.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace

pid_t kestaIPTV_start(const std::string& path, const std::vector<std::string>& args)
{
    if (access(path.c_str(), X_OK) != 0)
        quorlog(0, "running app(%s) doesn't exist!", path.c_str());
    return kestaStartProgram(path, args);
}

int kestaIPTV_stop(pid_t* pid, const std::string& path)
{
    if (pid && *pid > 0) {
        const pid_t was = *pid;
        kill(was, SIGKILL);
        int status = 0;
        if (reap(was, g_stKestaIPTVSettings.killWaitMs, &status) == 0) {
            logEnd(was, status);
            *pid = -1;
        } else {
            quorlog(0, "program(pid=%d) still there after SIGKILL", static_cast<int>(was));
        }
        return 0;
    }
    struct stat program {};
    if (path.empty() || stat(path.c_str(), &program) != 0)
        return 0;
    const std::string name = path.substr(path.rfind('/') + 1).substr(0, 15);
    // No child known (started before, by another page object): our user's
    // processes of that name and file, no other user's.
    const long self = static_cast<long>(getuid());
    DIR* d = opendir("/proc");
    if (!d)
        return 0;
    while (const dirent* e = readdir(d)) {
        char* end = nullptr;
        const long id = std::strtol(e->d_name, &end, 10);
        if (id <= 0 || *end || id == getpid())
            continue;
        const std::string proc = std::string("/proc/") + e->d_name;
        std::string comm;
        std::getline(std::ifstream(proc + "/comm"), comm);
        struct stat exe {};
        if (comm != name || ownerOf(proc) != self || stat((proc + "/exe").c_str(), &exe) != 0 ||
            exe.st_dev != program.st_dev || exe.st_ino != program.st_ino)
            continue;
        kill(static_cast<pid_t>(id), SIGKILL);
    }
    closedir(d);
    return 0;
}

int kestaIPTV_run(const std::string& path, const std::vector<std::string>& args)
{
    const pid_t pid = kestaIPTV_start(path, args);
    if (pid < 0)
        return -1;
    int status = 0;
    if (reap(pid, g_stKestaIPTVSettings.toolWaitMs, &status) != 0) {
        quorlog(0, "%s did not end within %d ms, killed", path.c_str(), g_stKestaIPTVSettings.toolWaitMs);
        kill(pid, SIGKILL);
        reap(pid, g_stKestaIPTVSettings.killWaitMs, &status);
        return -1;
    }
    logEnd(pid, status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool kestaIPTV_shortDevice(const char* device, std::string* out)
{
    if (!device || !*device)
        return false;
    const std::string s = std::string(device).substr(0, 4);
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("_.:-", c))
            return false;
    *out = s;
    return true;
}

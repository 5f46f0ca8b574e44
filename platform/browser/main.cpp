// kesta-browser: stands in for the outside browser. Installed as a copy at
// <root>/usr/local/kesta/bin/kesta-browser, it finds its scenario beside
// itself by its own path P: it appends its arguments ("arg: ...") and the
// lines of the environment file <root>/var/etc/daroved.env ("env: ...") to
// P.log and prints its arguments, then runs until SIGINT or SIGTERM ends it
// ("ended: SIGINT" in P.log). With P.ignore-sigint present it ignores
// SIGINT, with P.ignore-sigterm SIGTERM; SIGKILL always ends it. With
// P.detach present it also starts a program of its own that it never waits
// for, as a capture manager leaves its capture engine running, the way a
// daemon starts (setsid and a second fork, out of its session and process
// group, its parent gone); with P.detach-group the program only moves into
// a process group of its own. The started program logs "detached: PID" and
// runs until a signal ends it; with P.exit-after-detach the stand-in then
// ends at once ("ended: at once"). It also stands in
// for the hosted capture manager and result manager, installed as
// <root>/usr/local/kesta/bin/packcap and .../resultman.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kSelves[] = {"/usr/local/kesta/bin/kesta-browser", "/usr/local/kesta/bin/packcap",
                                   "/usr/local/kesta/bin/resultman"};
volatile sig_atomic_t g_signal = 0;

void onSignal(int signo)
{
    g_signal = signo;
}

std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return buffer;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string self = selfPath();
    std::string root;
    for (const char* name : kSelves) {
        const size_t at = self.rfind(name);
        if (at != std::string::npos && at + std::strlen(name) == self.size())
            root = self.substr(0, at);
    }
    const bool ignoreInt = access((self + ".ignore-sigint").c_str(), F_OK) == 0;
    const bool ignoreTerm = access((self + ".ignore-sigterm").c_str(), F_OK) == 0;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    if (ignoreTerm) {
        signal(SIGTERM, SIG_IGN);
    } else {
        sigaction(SIGTERM, &sa, nullptr);
    }
    if (ignoreInt) {
        signal(SIGINT, SIG_IGN);
    } else {
        sigaction(SIGINT, &sa, nullptr);
    }
    FILE* log = std::fopen((self + ".log").c_str(), "a");
    for (int i = 0; i < argc; ++i) {
        std::printf("kesta-browser: arg %s\n", argv[i]);
        if (log)
            std::fprintf(log, "arg: %s\n", argv[i]);
    }
    std::fflush(stdout);
    if (FILE* env = std::fopen((root + "/var/etc/daroved.env").c_str(), "r")) {
        char line[1024];
        while (log && std::fgets(line, sizeof line, env))
            std::fprintf(log, "env: %s", line);
        std::fclose(env);
    }
    if (log) {
        std::fprintf(log, "started\n");
        std::fflush(log);
    }
    const bool daemon = access((self + ".detach").c_str(), F_OK) == 0;
    const bool ownGroup = access((self + ".detach-group").c_str(), F_OK) == 0;
    const pid_t started = daemon || ownGroup ? fork() : -1;
    if (started == 0) {
        // A daemon leaves the session and its parent: setsid, then a second
        // fork whose parent ends at once.
        if (daemon && (setsid() < 0 || fork() != 0))
            _exit(0);
        if (ownGroup)
            setpgid(0, 0);
        // Nothing of the parent's buffers goes out twice: a log of its own, and _exit.
        if (FILE* own = std::fopen((self + ".log").c_str(), "a")) {
            std::fprintf(own, "detached: %d\n", static_cast<int>(getpid()));
            std::fclose(own);
        }
        while (!g_signal)
            pause();
        _exit(0);
    }
    if (daemon && started > 0)
        waitpid(started, nullptr, 0);
    if (started > 0 && access((self + ".exit-after-detach").c_str(), F_OK) == 0) {
        if (log) {
            std::fprintf(log, "ended: at once\n");
            std::fclose(log);
        }
        return 0;
    }
    while (!g_signal)
        pause();
    if (log) {
        std::fprintf(log, "ended: %s\n", g_signal == SIGINT ? "SIGINT" : "SIGTERM");
        std::fclose(log);
    }
    return 0;
}

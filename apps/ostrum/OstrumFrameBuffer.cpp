#include "apps/ostrum/OstrumFrameBuffer.h"

#include "apps/ostrum/OstrumGlobals.h"
#include "apps/ostrum/OstrumStartup.h"
#include "base/qoproc.h"
#include "module-ui/engine/ServerWait.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <vector>

namespace {

// The segment at the key, -1 when there is none (no key path yet either).
int findSegment(const std::string& keyPath)
{
    const key_t key = ftok(keyPath.c_str(), 'b');
    if (key == static_cast<key_t>(-1))
        return -1;
    return shmget(key, 0, 0);
}

// While ostrum waits for its frame buffer the exit signals stay blocked and
// the wait takes them itself: one sent at any moment ends the wait at once,
// not when an asynchronous handler gets to run.
class CExitSignalWait {
public:
    CExitSignalWait()
    {
        sigemptyset(&m_exitSignals);
        sigaddset(&m_exitSignals, SIGINT);
        sigaddset(&m_exitSignals, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &m_exitSignals, &m_mask);
    }
    ~CExitSignalWait() { ::sigprocmask(SIG_SETMASK, &m_mask, nullptr); }
    // The mask from before: the child's.
    const sigset_t& mask() const { return m_mask; }
    // A second, or less when an exit signal comes (handled as the handler would).
    void pause1s() const
    {
        const timespec second{1, 0};
        const int signo = ::sigtimedwait(&m_exitSignals, nullptr, &second);
        if (signo > 0)
            _this_exitsig_handler(signo);
    }

private:
    sigset_t m_exitSignals;
    sigset_t m_mask;
};

[[noreturn]] void execFrameBuffer(int appIndex, const SFrameBufferSettings& settings, const sigset_t& mask)
{
    // The exit handler is ostrum's: a SIGTERM for the child (main's end of a
    // wait) that came before its exec must end it, not set a flag here.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::setpgid(0, 0);
    UIAPP_TOP = 60;
    UIAPP_HEIGHT = 460;
    std::vector<std::string> words = {"qvfb", "-app", std::to_string(appIndex)};
    if (settings.display != 0) {
        words.push_back("-display");
        words.push_back(std::to_string(settings.display));
    }
    if (settings.headless)
        words.push_back("-headless");
    if (qo_get_pidof("lumo-uiman-app") > 0)
        words.push_back("-no-deco");
    for (const auto& [option, value] : {std::pair<const char*, int>{"-left", UIAPP_LEFT},
                                        {"-top", UIAPP_TOP},
                                        {"-width", UIAPP_WIDTH},
                                        {"-height", UIAPP_HEIGHT}}) {
        words.push_back(option);
        words.push_back(std::to_string(value));
    }
    words.push_back("-depth");
    words.push_back("16");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    ::execvp(settings.program.c_str(), argv.data());
    std::fprintf(stderr, "ostrum: cannot start \"%s\": %s\n", settings.program.c_str(), std::strerror(errno));
    std::fflush(stderr);
    ::_exit(127);
}

}  // namespace

std::string FrameBufferKeyPath(int display, int appIndex)
{
    char path[64];
    std::snprintf(path, sizeof path, "/tmp/.qtvfb_mouse-%d-%d", display, appIndex);
    return path;
}

pid_t uiapp_invoke_qvfb(int appIndex, const SFrameBufferSettings& settings)
{
    const std::string keyPath = FrameBufferKeyPath(settings.display, appIndex);
    const CExitSignalWait exitWait;
    int id;
    while (!g_bMGAppExit && (id = findSegment(keyPath)) != -1) {
        // Only our own may go: another user's frame buffer is not ours to end.
        shmid_ds ds{};
        // The key is taken then: no frame buffer of ours can start, nor the kit.
        if (shmctl(id, IPC_STAT, &ds) != 0 || ds.shm_perm.uid != geteuid()) {
            std::fprintf(stderr, "INFO: former qvfb segment(id=%d) of another user kept, no qvfb started\n", id);
            return -1;
        }
        shmctl(id, IPC_RMID, nullptr);
        std::fprintf(stderr, "INFO: former qvfb not down, wait ...\n");
        exitWait.pause1s();
    }
    if (g_bMGAppExit)
        return -1;

    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0)
        execFrameBuffer(appIndex, settings, exitWait.mask());
    if (pid < 0)
        return -1;
    id = -1;
    while (!g_bMGAppExit && (id = findSegment(keyPath)) == -1) {
        if (BrennReapChild(pid, "qvfb"))
            return -1;
        std::fprintf(stderr, "INFO: qvfb not up, wait ...\n");
        exitWait.pause1s();
    }
    if (id >= 1)
        std::fprintf(stderr, "INFO: qvfb(pid=%d) now up!\n", static_cast<int>(pid));
    return pid;
}

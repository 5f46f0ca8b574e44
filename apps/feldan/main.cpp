// feldan: the module's measurement engine as a program of its own, driven
// only through the remote-control port. It starts the USB server program,
// builds and starts the engine, and waits for a quit signal or ":quit;";
// deleting the engine then stops its threads and leaves the outputs safe.

#include "apps/feldan/FeldanUsage.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/Thread.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/UsbArea.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/engine/ModuleExec.h"
#include "module-ui/engine/ModuleOptions.h"
#include "module-ui/engine/ModuleSettings.h"
#include "module-ui/engine/ServerWait.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned long kServerStartMs = 100;
// A slow start of the server would otherwise leave the engine without its
// link for the whole run.
constexpr unsigned long kServerListenMs = 5000;

pid_t nUsbServerPid = -1;
CBrennEngine* pEngine = nullptr;

// A quit signal may come before the engine's quit semaphore exists: it is
// noted here and released once the semaphore is there.
// Lock-free: a handler may run on any of the engine's threads.
std::atomic<int> s_quitRequested{0};
std::atomic<COSSemaphore*> s_quitSemaphore{nullptr};

// Decimal digits of value into out; returns the count (async-signal-safe).
size_t formatNumber(int value, char* out)
{
    char digits[16];
    size_t n = 0;
    unsigned int v = value < 0 ? static_cast<unsigned int>(-value) : static_cast<unsigned int>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < sizeof digits);
    size_t len = 0;
    if (value < 0)
        out[len++] = '-';
    while (n > 0)
        out[len++] = digits[--n];
    return len;
}

void sighand_term(int sig)
{
    const int savedErrno = errno;
    static const char head[] = "WARN: quit signal(num=";
    static const char tail[] = ") got, mark quit flag.";
    char line[64];
    size_t len = 0;
    std::memcpy(line, head, sizeof head - 1);
    len += sizeof head - 1;
    len += formatNumber(sig, line + len);
    std::memcpy(line + len, tail, sizeof tail - 1);
    len += sizeof tail - 1;
    ssize_t ignored = ::write(STDOUT_FILENO, line, len);
    (void)ignored;

    s_quitRequested = 1;
    if (COSSemaphore* quit = s_quitSemaphore.load())
        quit->Release();  // sem_post
    errno = savedErrno;
}

void installQuitHandler()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = sighand_term;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    // Progress lines reach a pipe as they are written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Nothing starts for --help or an option feldan does not know: a typing
    // error must not drive the module with settings the user did not mean.
    switch (brenn_args_parse(argc, argv)) {
    case 1: FeldanPrintUsage(stdout); return 0;
    case -1: FeldanPrintUsage(stderr); return 2;
    case -2: return 2;
    default: break;
    }
    SModuleSettings settings;
    std::string why;
    if (!BrennReadSettings(settings, why)) {
        std::fprintf(stderr, "feldan: %s\n", why.c_str());
        return 2;
    }
    if (!settings.moduleDirectory.empty())
        SetRemoteModuleDirectory(settings.moduleDirectory.c_str());
    g_PlatformConfig.m_hasSonetOnly = settings.sonetOnly;
    g_PlatformConfig.m_hasSys1pps = settings.sys1pps;
    const unsigned short usbPort = settings.usbServerPort != 0 ? settings.usbServerPort : getUsbServerPort();

    const int instances = BrennInstanceCount();
    installQuitHandler();

    nUsbServerPid = BrennStartUsbServer(settings);
    CThread::Sleep(kServerStartMs);
    BrennAwaitUsbServer(nUsbServerPid, usbPort, kServerListenMs, &s_quitRequested, "feldan");

    pEngine = new CBrennEngine(instances, usbPort);
    s_quitSemaphore.store(pQuitSemaphore);
    if (s_quitRequested)
        pQuitSemaphore->Release();
    pEngine->Start(nullptr);

    pQuitSemaphore->Wait();
    if (pEngine != nullptr) {
        delete pEngine;
        pEngine = nullptr;
    }
    return 0;
}

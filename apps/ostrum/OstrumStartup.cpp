/*
 * Brings the window kit up, builds the engine and main frame inside it, runs the main loop and
 * takes everything down in reverse. minigui_entry brackets MiniGUIAppMain with the kit's start and
 * end, and MiniGUIAppMain gets its frame from AfxAllocUIFrame, which needs the settings main has
 * read. The USB server is started and awaited before the engine exists. The exit handler shares
 * one flag with the waits of the start-up.
 */
#include "apps/ostrum/OstrumStartup.h"

#include "apps/ostrum/OstrumGlobals.h"
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/Thread.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/UsbArea.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CBitMap.h"
#include "gui/kit-ext/KitExt.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/engine/ModuleExec.h"
#include "module-ui/engine/ModuleOptions.h"
#include "module-ui/engine/ServerWait.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/store/SdhAppModule.h"
#include "platform-ui/ext1/KestaExt1Shell.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

SModuleSettings g_stModuleSettings;

namespace {

constexpr unsigned long kServerStartMs = 100;
// The engine's link connects once: a slow server would leave it without.
constexpr unsigned long kServerListenMs = 5000;

// Decimal digits of value into out; the count (async-signal-safe).
size_t formatNumber(int value, char* out)
{
    // The digits come out lowest first and are then reversed: 15 is stored as '5', '1' and written
    // as "15". A negative value counts as 0, and no terminator is added.
    char digits[16];
    size_t n = 0;
    unsigned int v = value < 0 ? 0u : static_cast<unsigned int>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < sizeof digits);
    size_t len = 0;
    while (n > 0)
        out[len++] = digits[--n];
    return len;
}

}  // namespace

// Runs as a signal handler and also as a plain call from the frame buffer's wait. In a handler
// stdio could deadlock or corrupt its buffers, so the line is built by hand and sent with write.
void _this_exitsig_handler(int signo)
{
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    g_bMGAppExit = 1;
    if (__quor_log_level > 0) {
        static const char head[] = "WRN: exit signal(num=";
        static const char tail[] = ") caught, now exit ...\n";
        // The fixed parts take 21 and 23 bytes and an int of 32 bits at most 10 digits, 54 in all;
        // a longer text must still fit.
        char line[64];
        size_t len = sizeof head - 1;
        std::memcpy(line, head, len);
        len += formatNumber(signo, line + len);
        std::memcpy(line + len, tail, sizeof tail - 1);
        len += sizeof tail - 1;
        ssize_t ignored = ::write(STDERR_FILENO, line, len);
        (void)ignored;
    }
    errno = savedErrno;
}

CBrennMainFrame* AfxAllocUIFrame(int argc, char** argv)
{
    std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
    brenn_args_parse(argc, argv);  // an unknown option is reported and passed over
    // Replaces the index main took from the platform options with the one that holds after the
    // module options are parsed.
    CKestaClient::g_iAppIndex = g_iAppIndex;
    const int instances = BrennInstanceCount();

    const SModuleSettings& settings = g_stModuleSettings;
    if (!settings.moduleDirectory.empty())
        SetRemoteModuleDirectory(settings.moduleDirectory.c_str());
    g_PlatformConfig.m_hasSonetOnly = settings.sonetOnly;
    g_PlatformConfig.m_hasSys1pps = settings.sys1pps;
    // A port of 0 means none was set. The wait and the engine must use this same port.
    const unsigned short usbPort = settings.usbServerPort != 0 ? settings.usbServerPort : getUsbServerPort();

    nUsbServerPid = BrennStartUsbServer(settings);
    if (nUsbServerPid > 0)
        std::fprintf(stderr, "INFO: USB server(pid=%d) started\n", static_cast<int>(nUsbServerPid));
    CThread::Sleep(kServerStartMs);
    BrennAwaitUsbServer(nUsbServerPid, usbPort, kServerListenMs, &g_bMGAppExit, "ostrum");

    // Stored in a global, not in the frame; deleting the frame later ends it too.
    engine = new CBrennEngine(instances, usbPort);
    return new CBrennMainFrame("2g5", &kestaEngineAddr, kestaEnginePort, instances);
}

int MiniGUIAppMain(int argc, char** argv)
{
    CKestaMainFrame::_init_sighand();
    if (int32_t* opts = quorspec_mg_opts)
        opts[7] = 1;
    InitMiniGUIExt();
    if (CBrennMainFrame* frame = AfxAllocUIFrame(argc, argv)) {
        frame->init(nullptr);
        // The data card's detection waits on the card: on a worker, off the loop.
        kestaExt1StartDetection();
        if (g_szFile_InitMark[0] != '\0') {
            // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link. The
            // umask cuts the mode given here (022 leaves 0644), hence the fchmod. When the open
            // fails, start-up goes on without the mark.
            const int fd = ::open(g_szFile_InitMark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0664);
            if (fd >= 0) {
                ::fchmod(fd, 0664);
                ::close(fd);
            }
        }
        // exec blocks until the main loop ends; the clean-up below runs whether or not the window
        // was created.
        if (frame->createWindow(0, 0, UIAPP_WIDTH, UIAPP_HEIGHT, 30001, nullptr, WS_VISIBLE, 0))
            frame->exec(10000);
        else
            std::fprintf(stderr, "ostrum: the main window was not created\n");
        frame->destroyWindow(0);
        delete frame;  // and the engine with it
        CBitMap::UnloadAllBitMaps(nullptr);
    }
    MiniGUIExtCleanUp();
    SendNotifyMessage(HWND_DESKTOP, MSG_ENDSESSION, 0, 0);
    return 0;
}

int minigui_entry(int argc, char** argv)
{
    // A failed start returns before TerminateGUI, which belongs to a kit that is up.
    if (InitGUI(argc, const_cast<const char**>(argv)) != 0)
        return 1;
    const int result = MiniGUIAppMain(argc, argv);
    TerminateGUI(result);
    return result;
}

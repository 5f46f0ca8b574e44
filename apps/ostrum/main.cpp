// ostrum: the user-interface program of the test module. It starts the frame
// buffer, the window kit, the USB server program and the engine object, and
// runs the module main frame from its init page to the home page until
// SIGINT or SIGTERM end it through the exit page.

#include "apps/ostrum/OstrumFrameBuffer.h"
#include "apps/ostrum/OstrumGlobals.h"
#include "apps/ostrum/OstrumOptions.h"
#include "apps/ostrum/OstrumStartup.h"
#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/GuiPrograms.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void installExitHandler()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = _this_exitsig_handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // a sleep of the waits ends at the signal
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The usage starts nothing: no frame buffer, no USB server, no file.
    if (OstrumWantsHelp(argc, argv)) {
        OstrumPrintUsage(stdout);
        return 0;
    }
    UIAPP_TOP = 60;
    UIAPP_HEIGHT = 460;
    installExitHandler();
    setenv("DISPLAY", ":0", 0);
    setenv("XAUTHORITY", "/tmp/xauth-kesta", 0);
    _this_specargs_proc(argc, argv);
    CKestaClient::g_iAppIndex = quorspec_mg_appindex;

    std::string why;
    if (!BrennReadSettings(g_stModuleSettings, why)) {
        std::fprintf(stderr, "ostrum: %s\n", why.c_str());
        return 2;
    }
    if (g_stModuleSettings.frameBufferDisplay != 0)
        setenv("qvfb_display", std::to_string(g_stModuleSettings.frameBufferDisplay).c_str(), 1);
    quorspec_mg_withgui = 1;

    SFrameBufferSettings fb;
    fb.program = g_stModuleSettings.frameBufferProgram;
    fb.display = g_stModuleSettings.frameBufferDisplay;
    fb.headless = g_stModuleSettings.frameBufferHeadless;
    const pid_t qvfb = uiapp_invoke_qvfb(quorspec_mg_appindex, fb);
    if (qvfb < 1)
        return 0;
    int result = 0;
    if (!g_bMGAppExit) {
        const char* kitArgs[] = {argv[0], nullptr};
        CMainFrame::uiBegin(1, kitArgs);
        std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", kesta_fakeroot);
        result = minigui_entry(argc, argv);
        CMainFrame::uiEnd();
    }
    kill(qvfb, SIGTERM);
    std::fprintf(stderr, "INFO: kill qvfb(pid=%d) with SIGTERM\n", static_cast<int>(qvfb));
    return result;
}

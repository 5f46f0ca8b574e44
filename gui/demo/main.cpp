// The window-kit demo: a main window object with child objects, drawn through
// the drawing context on the frame buffer of its application index; writes a
// screenshot of its window, then runs until SIGINT or SIGTERM.
//
//   ui_demo [--appindex N] [--runroot DIR] [--root PREFIX] [--shot PNG] [--once]
#include "gui/demo/DemoWindow.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CWnd.h"
#include "gui/kit-ext/KitExt.h"
#include "platform-ui/shell/UIScheme.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// Dispatches what is queued; true when something was.
bool dispatchQueued()
{
    bool any = false;
    MSG msg;
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        any = true;
    }
    return any;
}

void sleepTick()
{
    timespec t{0, 10 * 1000 * 1000};
    nanosleep(&t, nullptr);
}

int usage()
{
    std::fprintf(stderr, "usage: ui_demo [--appindex N] [--runroot DIR] [--root PREFIX] [--shot PNG] [--once]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    int appindex = 0;
    std::string root, shot;
    bool once = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--appindex" && more)
            appindex = std::atoi(argv[++i]);
        else if (a == "--runroot" && more)
            std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", argv[++i]);
        else if (a == "--root" && more)
            root = argv[++i];
        else if (a == "--shot" && more)
            shot = argv[++i];
        else if (a == "--once")
            once = true;
        else
            return usage();
    }
    if (shot.empty())
        shot = "ui-demo-" + std::to_string(appindex) + ".png";
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    quorspec_mg_appindex = appindex;
    quorspec_mg_withgui = 1;
    const char* args[] = {argv[0], nullptr};
    if (InitGUI(1, args) != 0) {
        std::fprintf(stderr, "ui_demo: the window kit did not start\n");
        return 1;
    }
    kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
    std::snprintf(g_stUIScheme.rootPrefix, sizeof g_stUIScheme.rootPrefix, "%s", root.c_str());
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;

    int rc = 0;
    auto* window = new CDemoWindow(appindex);
    if (!window->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
        std::fprintf(stderr, "ui_demo: the main window was not created\n");
        rc = 1;
    } else {
        while (dispatchQueued()) {
        }
        // The window's own drawing context, over its whole client area.
        if (CDC(window, 0).saveAsImage(shot.c_str(), 0, 0, 0, 0)) {
            std::printf("ui_demo: application %d, screenshot %s\n", appindex, shot.c_str());
        } else {
            std::fprintf(stderr, "ui_demo: the screenshot %s was not written\n", shot.c_str());
            rc = 1;
        }
        std::fflush(stdout);
        while (!once && !g_stop) {
            if (!dispatchQueued())
                sleepTick();
        }
    }
    delete window;
    CBitMap::UnloadAllBitMaps(nullptr);
    TerminateGUI(rc);
    return rc;
}

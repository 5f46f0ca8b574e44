// The window-kit demo: the program's frame on the frame buffer of its
// application index, started and ended as the user-interface program does,
// with the page of the own controls (or, with --dialogs, the dialogs; with
// --form, the form page; --menu, the side menu with its LEDs and a notice; or
// --frame, the whole frame with its bars, side menu and pages of tabs)
// over it. It writes a screenshot of the screen once the page has run for a
// while (or the modal dialog is up), then runs until SIGINT or SIGTERM (or
// ends, with --once).
//
//   ui_demo [--appindex N] [--runroot DIR] [--root PREFIX] [--shot PNG] [--dialogs | --menu | --frame] [--form] [--once]
#include "gui/demo/DemoFrame.h"
#include "gui/framework/CBitMap.h"
#include "gui/kit-ext/KitExt.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int g_wake[2] = {-1, -1};

void onSignal(int)
{
    // Only the write: the main loop's IPC wait sees it and ends the program.
    if (g_wake[1] >= 0) {
        char c = 1;
        ssize_t n = write(g_wake[1], &c, 1);
        (void)n;
    }
}

int usage()
{
    std::fprintf(
        stderr,
        "usage: ui_demo [--appindex N] [--runroot DIR] [--root PREFIX] [--shot PNG] [--dialogs | --menu | --frame] "
        "[--form] "
        "[--once]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    int appindex = 0;
    std::string root, shot;
    bool once = false, dialogs = false, form = false, menu = false, whole = false;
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
        else if (a == "--dialogs")
            dialogs = true;
        else if (a == "--form")
            form = true;
        else if (a == "--menu")
            menu = true;
        else if (a == "--frame")
            whole = true;
        else
            return usage();
    }
    if (shot.empty())
        shot = "ui-demo-" + std::to_string(appindex) + ".png";
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("ui_demo: pipe");
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    quorspec_mg_appindex = appindex;
    quorspec_mg_withgui = 1;
    const char* args[] = {argv[0], nullptr};
    CMainFrame::uiBegin(1, args);
    if (InitGUI(1, args) != 0) {
        std::fprintf(stderr, "ui_demo: the window kit did not start\n");
        CMainFrame::uiEnd();
        return 1;
    }
    // As the program: own controls act on the press.
    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    int rc = 0;
    auto* frame = new CDemoFrame(appindex, root, shot, once, dialogs, form, g_wake[0]);
    if (menu && !dialogs)
        frame->showMenu();
    else if (whole && !dialogs)
        frame->showFrame();
    frame->init(nullptr);
    if (!frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
        std::fprintf(stderr, "ui_demo: the frame window was not created\n");
        rc = 1;
    } else {
        frame->exec(10000);
        rc = frame->result();
    }
    frame->destroyWindow(0);
    delete frame;
    CBitMap::UnloadAllBitMaps(nullptr);
    TerminateGUI(rc);
    CMainFrame::uiEnd();
    return rc;
}

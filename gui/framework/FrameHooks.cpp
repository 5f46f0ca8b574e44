// What the frame installs before the kit starts: the logging configuration,
// the log levels of its areas, the kit's start and end hooks and the
// framework's window procedure.
#include "base/kestacfg.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/Binding.h"

#include <cstdlib>
#include <cstring>

int ui_config_openhook(int withSyslog)
{
    if (withSyslog)
        kestacfg_open(1, "uid");
    else
        kestacfg_open(0, nullptr);
    return 0;
}

int ui_config_closehook()
{
    kestacfg_close();
    return 0;
}

int ui_minigui_inithook(int, const char*[])
{
    return 0;
}

int ui_minigui_termhook(int)
{
    return 0;
}

int CMainFrame::uiBegin(int, const char*[])
{
    const char* syslog = std::getenv("WITH_UI_SYSLOG");
    ui_config_openhook(syslog && std::strcmp(syslog, "1") == 0 ? 1 : 0);
    LANGSWITCH_DBGLEVEL = quorAreaLevel("LANGSWITCH_DBGLEVEL");
    PAGESTACK_DBGLEVEL = quorAreaLevel("PAGESTACK_DBGLEVEL");
    INPUTHOOK_DBGLEVEL = quorAreaLevel("INPUTHOOK_DBGLEVEL");
    quorspec_minigui_inithook = ui_minigui_inithook;
    quorspec_minigui_termhook = ui_minigui_termhook;
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    return 0;
}

int CMainFrame::uiEnd()
{
    ui_config_closehook();
    return 0;
}

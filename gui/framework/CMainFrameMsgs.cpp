// CMainFrame: the frame messages onto its virtual operations, their base
// answers, and the synchronous test command.
#include "gui/framework/CMainFrame.h"

#include "gui/framework/CVLEDControl.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <initializer_list>

int CMainFrame::canHandleMiscMsg(int message)
{
    if (int base = CWnd::canHandleMiscMsg(message))
        return base;
    switch (message) {
#define QUOR_FRAME_HANDLER(number, call) case number:
#include "gui/framework/FrameMsgMap.def"
#undef QUOR_FRAME_HANDLER
        return 1;
    default: return 0;
    }
}

int CMainFrame::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
#define QUOR_FRAME_HANDLER(number, call) \
    case number:                         \
        return call;
#include "gui/framework/FrameMsgMap.def"
#undef QUOR_FRAME_HANDLER
    default: return CWnd::onMiscMsg(message, wParam, lParam);
    }
}

int AfxSendTestCommand(int command, int port, void* data, int size, CWnd* sender)
{
    int ret = 0;
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        ret = 2;
    else if (frame->getHwnd() == HWND_INVALID)
        ret = 3;
    else if (size >= 1 && !data)
        ret = 1;
    if (ret != 0) {
        quorlog(quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, 0), "done!(ret=%d)", ret);
        return -1;
    }
    UICOMMAND_MSG_LPARAM record{};
    record.sender = sender ? sender : frame;
    record.command = command;
    record.port = port;
    record.data = data;
    record.size = size < 0 ? 0 : size;
    return SendMessage(frame->getHwnd(), MSG_TESTCOMMAND, static_cast<WPARAM>(command),
                       reinterpret_cast<LPARAM>(&record));
}

// ---- look ----

void CMainFrame::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = g_stUIScheme.frameFgColor;
}

void CMainFrame::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndBkColors(normal, active, disabled);
    for (gal_pixel* p : {normal, active, disabled})
        if (p)
            *p = g_stUIScheme.frameBkColor;
}

int CMainFrame::onCommand(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

// ---- base answers of the frame's hooks; the platform frame overrides them ----

int CMainFrame::init(const char*)
{
    return 0;
}

int CMainFrame::getAppStackNum()
{
    return 0;
}

int CMainFrame::getAppIndex()
{
    return 0;
}

int CMainFrame::switchLanguage(const char*)
{
    return -1;
}

int CMainFrame::getTopText(char* buf, size_t size)
{
    if (buf && size)
        buf[0] = '\0';
    return 0;
}

int CMainFrame::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        buf[0] = '\0';
    return 0;
}

int CMainFrame::isBootingUp()
{
    return 0;
}

int CMainFrame::isNeedSaveSetting()
{
    return 0;
}

int CMainFrame::isSettingSaved()
{
    return 1;
}

WNDPROC CMainFrame::getFrameInputHook()
{
    return uiplus_hook_definput;
}

CMainPage* CMainFrame::allocMainPage(int, void*)
{
    return nullptr;
}

int CMainFrame::installMenuEntries()
{
    return 0;
}

int CMainFrame::onMenuEntry(int)
{
    return 0;
}

int CMainFrame::onApp_ShowApp()
{
    return 0;
}

int CMainFrame::onRunningTimer()
{
    CVLEDControl::onRealTimer(nullptr, s_iRunningTimer);
    // The LED flash phase runs on across frames.
    ++s_iRunningTimer;
    return 0;
}

int CMainFrame::onMaintainApp()
{
    return 0;
}

int CMainFrame::onReceiveIPC(int)
{
    return 0;
}

int CMainFrame::onTestCommand(int, UICOMMAND_MSG_LPARAM*)
{
    return 1;
}

int CMainFrame::onInputEvent()
{
    return 0;
}

int CMainFrame::onSaveResult(int, const char*)
{
    return -1;
}

int CMainFrame::onSaveScreen()
{
    return 0;
}

int uiplus_hook_definput(HWND, int, WPARAM, LPARAM)
{
    return 0;
}

// CMainFrame: construction, the frame window and the main loop.
#include "gui/framework/CMainFrame.h"

#include "client/ClientOBJ_base.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/framework/LayoutReport.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/scheme/UIScheme.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

CMainFrame* g_pQUORMainFrame = nullptr;

int CMainFrame::FRAMEEXEC_DBGLEVEL = -1;
int CMainFrame::LANGSWITCH_DBGLEVEL = -1;
int CMainFrame::PAGESTACK_DBGLEVEL = -1;
int CMainFrame::INPUTHOOK_DBGLEVEL = -1;
int CMainFrame::s_iRunningTimer = 0;
int32_t (*CMainFrame::s_readClock)(qo_timeval*) = qo_get_clock;

// Texts of the string table, which follow its language switch. Its pointers
// are constants, so they are set before these copies are made.
const char* CMainFrame::m_strSubwndHSpinText = g_strKestaPageInfoText;
const char* CMainFrame::m_strCancel = g_strCancel;
const char* CMainFrame::m_strWarning = g_strWarning;
const char* CMainFrame::m_strBtnOK = g_strBtnOK;
const char* CMainFrame::m_strBtnCancel = g_strBtnCancel;
const char* CMainFrame::m_strBtnYES = g_strBtnYES;
const char* CMainFrame::m_strBtnNO = g_strBtnNO;
const char* CMainFrame::m_strBtnRetry = g_strBtnRetry;
const char* CMainFrame::m_strBtnAbort = g_strBtnAbort;
const char* CMainFrame::m_strBtnIgnore = g_strBtnIgnore;

namespace {

// a later than b: seconds first, then microseconds.
bool later(const qo_timeval& a, const qo_timeval& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_usec > b.tv_usec;
}

bool unset(const qo_timeval& t)
{
    return t.tv_sec == 0 && t.tv_usec == 0;
}

int32_t loopLine(int offset)
{
    return quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, offset);
}

}  // namespace

CMainFrame* AfxGetMainFrame()
{
    return g_pQUORMainFrame;
}

CMainFrame::CMainFrame(const char* name) : CMainWindow(name)
{
    std::memset(&g_stUIScheme, 0, sizeof g_stUIScheme);
    FRAMEEXEC_DBGLEVEL = quorAreaLevel("FRAMEEXEC_DBGLEVEL");
    quorlog(loopLine(0), "start ...");
    if (int32_t* opts = quorspec_mg_opts) {
        opts[QUORSPEC_OPT_PRESSROUTE] = 1;
        opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    } else {
        quorlog(0, "QUOR Spec MiniGUI options(quorspec_mg_opts) not available!");
    }
    g_pQUORMainFrame = this;
    // The client objects' commands reach the daemons through the frame.
    CClientOBJ_base::setTestCommandHook(AfxSendTestCommand);
    CDialog::updateDlg_InfoMark(0, 0);
    qo_timeval now{0, 0};
    m_iLastSecond = s_readClock(&now);
    m_stInputCleared = now;
    m_stInputRecorded = now;
    quorlog(loopLine(0), "done!");
}

CMainFrame::~CMainFrame()
{
    // The window's destruction needs the frame's own steps, which the base
    // destructor no longer reaches.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    releasePopwndStack();
    closeOutAppPipe();
    CDialog::updateDlg_InfoMark(0, 0);
    if (g_pQUORMainFrame == this) {
        g_pQUORMainFrame = nullptr;
        CClientOBJ_base::setTestCommandHook(nullptr);
    }
}

int CMainFrame::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    switchLanguage(nullptr);
    int rc = CMainWindow::createWindow(x, y, w, h, id, parent, style, exStyle);
    g_hUIInputHook = getFrameInputHook();
    onApp_ShowApp();
    return rc;
}

int CMainFrame::destroyWindow(int flag)
{
    g_hUIInputHook = nullptr;
    releasePopwndStack();
    return CMainWindow::destroyWindow(flag);
}

int CMainFrame::onCreateChild()
{
    initPopwndStack();
    // A bar that cannot be made is logged and left out.
    if (g_stUIScheme.appBarWidth > 0)
        createAppBar();
    createTopBar();
    if (g_stUIScheme.menuEntryWidth > 0)
        createMenuEntry(1);
    createToolBox();
    if (g_stUIScheme.bottomBarHeight > 0)
        createBottomBar();
    return 0;
}

int CMainFrame::onInitChild()
{
    if (CMenuEntry* menu = getMenuEntry()) {
        installMenuEntries();
        menu->invalidateRect(nullptr, 1, 0);
    }
    return 0;
}

int CMainFrame::onDeleteChild(int deleteAll)
{
    releasePopwndStack();
    return CWnd::onDeleteChild(deleteAll);
}

int CMainFrame::onClose()
{
    destroyWindow(1);
    return 0;
}

// ---- main loop ----

int CMainFrame::exec(int listenWait)
{
    quorlog(loopLine(0), "start(listen_wait=%d) ...", listenWait);
    m_iListenWait = listenWait;
    m_iLastSecond = s_readClock(nullptr);
    // The frame's page step (the start-up pages) runs in the first step, not
    // at the first change of the second.
    PostMessage(m_hWnd, MSG_MAINTAIN, 0, 0);
    int quit = 0;
    while (!quit && m_hWnd != HWND_INVALID)
        execStep(&quit);
    execClose();
    if (m_bHaltAfterExit)
        safeHalt();
    quorlog(loopLine(0), "done! (ret=%d)", 0);
    return 0;
}

int CMainFrame::execStep(int* quitFlag)
{
    int quit = quitFlag ? *quitFlag : 0;
    if (m_bShuttingDown) {
        // One popup a step until none is left.
        if (CDialog* dialog = getPopupDialog(0))
            CDialog::closeDialog(dialog, 0, 0);
    }
    int dispatched = 0;
    MSG msg;
    while (!quit && PeekMessageEx(&msg, m_hWnd, 0, 0, FALSE, PM_REMOVE)) {
        quorlog(loopLine(1), "mainframe translate&dispatch message(type=%.8x, %s)", static_cast<unsigned>(msg.message),
                Message2Str(msg.message));
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++dispatched;
    }
    if (dispatched > 0) {
        quorlog(loopLine(0), "mainframe translate&dispatch %d messages this step", dispatched);
        // What was dispatched is drawn: the walks' layout follows it.
        CLayoutReport::instance().update();
    }
    if (m_iPageToDraw != 0) {
        // Nothing is left to dispatch, paints included: the page is on the screen.
        quorlog(3, "page(id=%d) drawn", m_iPageToDraw);
        m_iPageToDraw = 0;
    }
    if (m_bShuttingDown) {
        // A frame that must save its settings runs on until they are saved.
        if (!isNeedSaveSetting() || isSettingSaved())
            quit = 1;
    } else {
        qo_timeval now{0, 0};
        s_readClock(&now);
        if (later(now, getNextRTStamp())) {
            SendMessage(m_hWnd, MSG_RUNNINGTIMER, 0, 0);
            incNextRTStamp();
        }
    }
    vnc_flush_uichange();
    if (!quit) {
        SendMessage(m_hWnd, MSG_RECEIVEIPC, 0, static_cast<LPARAM>(m_iListenWait));
        int32_t second = s_readClock(nullptr);
        if (second != m_iLastSecond) {
            m_iLastSecond = second;
            PostMessage(m_hWnd, MSG_MAINTAINAPP, 0, 0);
        }
    }
    if (quitFlag)
        *quitFlag = quit;
    return 0;
}

qo_timeval CMainFrame::getNextRTStamp()
{
    if (unset(m_stNextRTStamp))
        incNextRTStamp();
    return m_stNextRTStamp;
}

void CMainFrame::incNextRTStamp()
{
    qo_timeval now{0, 0};
    s_readClock(&now);
    if (unset(m_stNextRTStamp)) {
        m_stNextRTStamp = now;
        return;
    }
    // Missed periods are skipped, never replayed.
    while (later(now, m_stNextRTStamp)) {
        m_stNextRTStamp.tv_sec += m_stRTPeriod.tv_sec;
        m_stNextRTStamp.tv_usec += m_stRTPeriod.tv_usec;
        while (m_stNextRTStamp.tv_usec > 999999) {
            m_stNextRTStamp.tv_usec -= 1000000;
            ++m_stNextRTStamp.tv_sec;
        }
    }
}

void CMainFrame::exitExec(int halt)
{
    m_bShuttingDown = 1;
    m_bHaltAfterExit = halt ? 1 : 0;
}

int CMainFrame::isShuttingDown()
{
    return m_bShuttingDown;
}

int CMainFrame::execClose()
{
    return 0;
}

void CMainFrame::safeHalt()
{
    quorlog(7, "called!");
}

int CMainFrame::isWithNewInput()
{
    return later(m_stInputCleared, m_stInputRecorded) ? 0 : 1;
}

int CMainFrame::clearNewInputMark()
{
    s_readClock(&m_stInputCleared);
    return 1;
}

int CMainFrame::recordNewInputMark()
{
    s_readClock(&m_stInputRecorded);
    return 1;
}

// CMainFrame: the program's one frame window. It runs the main loop (queued
// messages, the 100 ms real-time tick, the IPC step and the once-a-second
// maintenance), keeps the page and dialog stack and turns the frame messages
// into its virtual operations. The platform frame derives from it.
#pragma once

#include "base/qoproc.h"
#include "gui/framework/CMainWindow.h"

#include <atomic>
#include <cstdint>

class CAppBar;
class CBottomBar;
class CDialog;
class CMainPage;
class CMenuEntry;
class CPopwndStack;
class CToolBox;
class CTopBar;

// The record of a test command, on the sender's stack during the send.
struct UICOMMAND_MSG_LPARAM {
    CWnd* sender;
    int32_t command;
    int32_t port;
    void* data;
    int32_t size;  // never negative
};

class CMainFrame : public CMainWindow {
public:
    explicit CMainFrame(const char* name);
    ~CMainFrame() override;

    // ---- operations of CWnd the frame overrides ----
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    CDialog* getPopupDialog(int id) override;
    int isMainFrame() override { return 1; }
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int onCreateChild() override;
    int onInitChild() override;
    int onDeleteChild(int deleteAll) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- the frame's virtual operations, in slot order ----
    virtual int init(const char* arg);
    virtual int execClose();
    virtual int getAppStackNum();
    virtual int getAppIndex();
    virtual int switchLanguage(const char* language);
    virtual int getTopText(char* buf, size_t size);
    virtual int getTopNavigationText(char* buf, size_t size);
    virtual int isBootingUp();
    virtual int isShuttingDown();
    virtual int isNeedSaveSetting();
    virtual int isSettingSaved();
    virtual int isWithNewInput();
    // Only sets two flags: any thread, also a signal handler's deferred step.
    virtual void exitExec(int halt);
    virtual void safeHalt();
    virtual int clearNewInputMark();
    virtual int recordNewInputMark();
    // Hands a part of the client area to an outside program (on), whose
    // input goes into its pipe; x, y 0 and negative sizes: all of it.
    virtual int switchOutAppRegion(int on, int x, int y, int w, int h);
    virtual int initPopwndStack();
    virtual int releasePopwndStack();
    virtual int getDialogShowRange(int* left, int* top, int* right, int* bottom);
    virtual WNDPROC getFrameInputHook();
    virtual CMainPage* allocMainPage(int pageId, void* params);
    // The bars' objects; the base has none, so the frame has no bars.
    virtual CAppBar* allocAppBar();
    virtual CTopBar* allocTopBar();
    virtual CMenuEntry* allocMenuEntry();
    virtual CToolBox* allocToolBox();
    virtual CBottomBar* allocBottomBar();
    virtual CPopwndStack* getPageStack(int port);
    virtual int installMenuEntries();
    virtual int onMenuEntry(int id);
    virtual int onApp_ShowApp();
    virtual int onRunningTimer();
    virtual int onMaintainApp();
    // The platform frame waits here for inter-process reports, at most `wait`
    // microseconds: the main loop's only pause.
    virtual int onReceiveIPC(int wait);
    virtual int onTestCommand(int command, UICOMMAND_MSG_LPARAM* record);
    virtual int onGotoPage();
    virtual int onClosePage(int pageId, int force);
    virtual int onPageStackSwitched(int maintain);
    virtual int onDeletePopDialog(HWND hDialog);
    virtual int onAddDialogToStack(HWND hDialog);
    virtual int onDelDialogFromStack(HWND hDialog);
    virtual int onInputEvent();
    virtual int onSaveResult(int saveType, const char* name);
    virtual int onSaveScreen();

    // ---- start and end of the program ----
    // Before the kit starts: logging, log levels, the kit hooks and the
    // framework's window procedure. After it ended: closes the logging.
    static int uiBegin(int argc, const char* argv[]);
    static int uiEnd();

    // ---- main loop ----
    // Runs steps until the quit flag is set or the frame has no window.
    int exec(int listenWait);
    // One step; modal dialogs run it with a null quit flag.
    int execStep(int* quit);
    qo_timeval getNextRTStamp();
    void incNextRTStamp();

    // ---- pages and dialogs (port 0: the frame's own stack) ----
    int setGotoParam(int pageId, const void* params, int size, int keepPages, int forceClose, int closeCount);
    CMainPage* getMainPage2(int port, int pageId);
    CMainPage* getMainPage(int pageId);
    int getMainPageNumber();
    int clearPageClose(int pageId);
    int isAblePopDialog();
    int closeMainPage(int port, int force, int pageId, int updateTop);
    int closeTopMainPages(int port, int force, int count);
    int createMainPage(CMainPage* page, int pageId);
    int updateMainPageContext(int port, int maintain);

    // ---- the bars around the page area (sizes from the UI scheme, 0: none) ----
    // 0, or -1 when the bar cannot be made: it is then left out.
    int createAppBar();
    int createTopBar();
    int createMenuEntry(int visible);
    // The top page's tool box (its own, else the frame's); hidden until reset.
    int createToolBox();
    int createBottomBar();
    // A new menu entry in place of the old one, filled again; 0.
    int recreateMenuEntry(int visible);
    CAppBar* getAppBar();
    CTopBar* getTopBar();
    CMenuEntry* getMenuEntry();
    CToolBox* getToolBox();
    CBottomBar* getBottomBar();
    // The bar's resetContent(id) when it exists (-1: all of it); 0.
    int resetAppBar(int id);
    int resetTopBar(int id);
    int resetBottomBar(int id);
    // resetContent(id), then shown when the top page asks for a tool box and
    // hidden when it does not; -1 without a tool box.
    int resetToolBox(int id);

    // ---- out-of-application region, for the input hooks of derived frames ----
    // 1 when the message belongs to the region: always while it is full;
    // keys while it has the focus; mouse messages at a point inside it
    // (edges included).
    int isMsgInOutAppRegion(int message, WPARAM wParam, LPARAM lParam);
    int focusOutAppRegion(int focus);
    // Writes a key, pen or move message as input events into the region's
    // pipe without ever blocking; 0, or -1 without pipe or when the pipe
    // takes nothing (full).
    int redirectMsg2OutApp(int message, WPARAM wParam, LPARAM lParam);
    // The pipe "<top>/var/lib/qomg/app%d/pipe-inev-s%d" (top: CDialog::s_szInfoTop).
    int getOutAppPipe() const { return m_iOutAppPipe; }

    // ---- screen-change hooks ----
    static void vnc_hook_winmsg(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
    static int vnc_flush_uichange();

    // ---- fixed identifiers ----
    static constexpr int IDC_UILIB_TOPBAR = 30111;
    static constexpr int IDC_UILIB_MENUENTRY = 30112;
    static constexpr int IDC_UILIB_TOOLBOX = 30114;
    static constexpr int IDC_UILIB_APPBAR = 30115;
    static constexpr int IDC_UILIB_BOTTOMBAR = 30116;
    static constexpr int IDC_UILIB_MENTRY_LEDS = 30201;
    static constexpr int IDC_UILIB_SUBWND_HSPINBOX = 30003;
    static constexpr int IDD_UILIB_CLOSEPAGE = 30074;
    static constexpr int IDD_UILIB_COMBOLIST = 30012;
    static constexpr int IDD_UILIB_SOFTKEYBOARD = 30013;

    // Texts of the string table the dialogs and tab controls use.
    static const char* m_strSubwndHSpinText;
    static const char* m_strCancel;
    static const char* m_strWarning;
    static const char* m_strBtnOK;
    static const char* m_strBtnCancel;
    static const char* m_strBtnYES;
    static const char* m_strBtnNO;
    static const char* m_strBtnRetry;
    static const char* m_strBtnAbort;
    static const char* m_strBtnIgnore;

    static int FRAMEEXEC_DBGLEVEL;
    static int LANGSWITCH_DBGLEVEL;
    static int PAGESTACK_DBGLEVEL;
    static int INPUTHOOK_DBGLEVEL;

    // The monotonic clock the frame reads (qo_get_clock); tests put their own here.
    static int32_t (*s_readClock)(qo_timeval* record);
    // What the main loop waits for IPC in one pass (0 before exec).
    int getListenWait() const { return m_iListenWait; }

private:
    void closeOutAppPipe();
    int openOutAppPipe(char* path, size_t size);

    // Written by exitExec from any thread, read at the next step.
    std::atomic<int> m_bShuttingDown{0};
    std::atomic<int> m_bHaltAfterExit{0};
    CPopwndStack* m_pPageStack = nullptr;
    int m_iListenWait = 0;
    int32_t m_iLastSecond = 0;
    qo_timeval m_stNextRTStamp{0, 0};
    qo_timeval m_stRTPeriod{0, 100000};
    int m_bOutAppOn = 0;
    int m_bOutAppFull = 0;
    RECT m_rcOutApp{0, 0, 0, 0};
    int m_bOutAppFocus = 0;
    int m_iOutAppPipe = -1;
    qo_timeval m_stInputCleared{0, 0};
    qo_timeval m_stInputRecorded{0, 0};
    // The page shown since the last step, logged once it has been drawn (0: none).
    int m_iPageToDraw = 0;

    static int s_iRunningTimer;
};

// The frame object, null while there is none.
extern CMainFrame* g_pQUORMainFrame;
CMainFrame* AfxGetMainFrame();

// Runs the test command on the frame and returns its answer; -1 without a
// frame or its window, or for a size of 1 or more without data.
int AfxSendTestCommand(int command, int port, void* data, int size, CWnd* sender);

// The frame's base input hook: takes nothing (returns 0).
int uiplus_hook_definput(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
// Hooks the frame installs: the logging configuration, and the kit's start
// and end (both do nothing else).
int ui_config_openhook(int withSyslog);
int ui_config_closehook();
int ui_minigui_inithook(int argc, const char* argv[]);
int ui_minigui_termhook(int code);

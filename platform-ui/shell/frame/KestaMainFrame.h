// CKestaMainFrame: the platform's application frame. It holds the daemons'
// addresses, fills the UI scheme, writes the pid file, attaches the global
// settings, owns the root client, sends every asynchronous command from its
// one UDP socket and delivers the reports that come back, keeps the
// heartbeat and the boot/home/shutdown page sequence, turns the process
// signals into main-loop work, switches the language and makes the pages.
//
// Its IPC endpoints, its saving and its unsaved-result cache are parts of
// their own that it owns (CKestaFrameIPC, CKestaFrameSaving,
// CKestaFrameResultCache); its virtual operations forward to them. What it
// makes of higher folders is made beside them: the pages
// (pages/KestaFramePages.cpp), the bars (bars/KestaFrameBars.cpp) and the
// dialogs (dialogs/KestaFrameDialogs.cpp).
//
// Everything runs on the user-interface thread; the signal handlers only
// set flags, reap the app-switch child and wake the IPC wait (KestaSignals).
#pragma once

#include "gui/framework/CMainFrame.h"
#include "gui/framework/RemoteViewMarks.h"
#include "platform-ui/shell/frame/KestaFrameIPC.h"
#include "platform-ui/shell/frame/KestaFrameResultCache.h"
#include "platform-ui/shell/frame/KestaFrameSaving.h"
#include "platform-ui/shell/frame/KestaMarkWatch.h"

#include <csignal>
#include <cstdint>

class CDialog;
class CKestaClient;
class CStoreOBJ_base;
struct stIPC_IPV4_conflict;

// Parameter of the boot and shutdown pages: the flags they set.
struct stKestaSeqPageParam {
    int32_t* done;
    int32_t* aborted;
};

// Hardware key codes, set by onInitUIScheme (-1: no such key).
extern int KESTA_SCANCODE_SAVE;
extern int KESTA_SCANCODE_CLEAR;
extern int KESTA_SCANCODE_HELP;
extern int KESTA_SCANCODE_LOCKPAD;
extern int KESTA_SCANCODE_APP;

// The input filter the frame installs: non-zero drops a mouse or key
// message that a dialog or popup on top keeps from its window. The moves and
// the release of a press the window took before the dialog opened still
// reach it.
int uiplus_hook_kestainput(HWND window, int message, WPARAM wParam, LPARAM lParam);

// The IPv6 conflict record of report 20109.
#define KESTA_IPV6_CONFLICT_SIZE 76

class CKestaMainFrame : public CMainFrame, public CRemoteViewMarks {
public:
    // Addresses in host order (0: the default), ports <= 0: the default.
    explicit CKestaMainFrame(const char* name, uint32_t engineAddr = 0, int enginePort = 0, uint32_t networkAddr = 0,
                             int networkPort = 0);
    ~CKestaMainFrame() override;

    // ---- operations of CMainFrame ----
    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onMaintain(int reason) override;
    int onPopupClosed(int id, int result) override;
    int onKeyDown(int scancode, unsigned int keyFlags) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    int onSpecialData1(int code, void* data) override;
    int init(const char* arg) override;
    int execClose() override;
    int getAppStackNum() override;
    int getAppIndex() override;
    int switchLanguage(const char* language) override;
    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isBootingUp() override;
    int isShuttingDown() override;
    int isNeedSaveSetting() override;
    int isSettingSaved() override;
    void exitExec(int poweroff) override;
    void safeHalt() override {}
    CMainPage* allocMainPage(int pageId, void* params) override;
    CMenuEntry* allocMenuEntry() override;
    CAppBar* allocAppBar() override;
    CTopBar* allocTopBar() override;
    CBottomBar* allocBottomBar() override;
    WNDPROC getFrameInputHook() override;
    int installMenuEntries() override;
    int onMenuEntry(int message) override;
    int onGotoPage() override;
    int onClosePage(int pageId, int force) override;
    int onPageStackSwitched(int maintain) override;
    int onMaintainApp() override;
    int onReceiveIPC(int wait) override;
    int onTestCommand(int command, UICOMMAND_MSG_LPARAM* record) override;
    int onSaveResult(int askName, const char* name) override;
    int onSaveScreen() override;

    // ---- remote-view marks: hooks for a remote-view server ----
    void vncRectMark(int, int, int, int) override {}
    void vncRectFlush() override {}

    // ---- the platform frame's own operations, in slot order ----
    virtual int isWithModule() { return 1; }
    virtual int isWithOtherGUI();
    virtual int isWithEnglishUnitType() { return 0; }
    virtual int getTestModeName(char* buf, size_t size);
    virtual int getPIDName(char* buf, size_t size);
    virtual int isSettingLoaded();
    virtual int isNeedInitKestaTSLIB() { return 0; }
    virtual int isAbleLoadKestaSetting();
    virtual int isAbleLoadModuleSetting();
    virtual int isAbleSaveKestaSetting();
    virtual int isAbleSaveModuleSetting();
    virtual int isInFPGADownload() { return 0; }
    virtual int isInStandbyMode() { return 0; }
    virtual int clearLoadedSetting(int kesta, int module);
    virtual int markSettingAsSaved(int kesta, int module);
    virtual int reboot();
    virtual int launchBrowser(int pageId, int checkRunning, const void* param);
    virtual CKestaClient* allocClientOBJ();
    virtual int tryHealthCheckWithBKEngine() { return 0; }
    virtual int onGotoHelp(int withIndex, int second);
    virtual int onGotoFileBrowser();
    virtual int onGotoUsbdBrowser();
    virtual int onInitClientArgs(void* args);
    virtual int onInitUIScheme();
    virtual int onInitUIResource();
    virtual int onApp_Begin() { return 0; }
    virtual int onApp_End() { return 0; }
    virtual int onMaintainModApp();
    virtual int onMaintain_vnc();
    virtual int onMaintain_network();
    virtual int onRun_RestoreLast();
    virtual int onIPV4Conflict(int port, const stIPC_IPV4_conflict* conflict);
    virtual int handleEngineData(const unsigned char* data, int size);
    virtual int handleModuleData(const unsigned char* data, int size);
    virtual int handleModuleIPC(const unsigned char* unit);
    virtual int handleModuleIPCErr();
    virtual int onSignal_sigusr1(int signo);
    virtual int onSignal_sigusr2(int signo);
    virtual int onSignal_sigchld(int signo);
    virtual int onSignal_sigexit(int signo);
    virtual int onReport_netconflict(int type, int port, const void* data, int size);
    virtual CMainPage* allocMainPage_browser(int pageId, void* param);
    virtual int onSignal_sigchld_browser(int signo);
    // ---- saving (KestaFrameSaving.cpp) ----
    virtual int onNoResultToSave();
    virtual int getResultName(int first, int second, char* buf, size_t size);
    virtual CStoreOBJ_base* getSavingOBJ(char* buf, size_t size);
    virtual int saveResultBegin(CStoreOBJ_base* store, const char* name);
    virtual int saveResultEnd(CStoreOBJ_base*, const char*, int) { return 0; }
    virtual CDialog* allocDlg_ResultSave(const char* title, const char* objectName, CStoreOBJ_base* store,
                                         CMainPage* page, char* resultName, size_t size);
    // The other dialogs the frame opens: the advanced save's job information
    // before a save, and those of the storage and battery icons.
    CDialog* allocDlg_SaveConfirm(const char* title);
    CDialog* allocDlg_StorageInfo();
    CDialog* allocDlg_PowerInfo();
    // The unsaved-result cache (KestaFrameResultCache.cpp): a subclass fills
    // and replays it; the platform frame does neither on its own.
    virtual int getUnsavedResultCacheFile(const char* name, char* buf, size_t size);
    virtual int cacheUnsavedResultMessage(int type, int port, const void* data, int size, const char* name);
    virtual int getUnsavedResult(const char* name);
    virtual int result2Memory(int, int, const void*, int) { return 0; }
    // The menu entry: the platform frame has no top menu (the module frame's do).
    virtual int isWithTopMenu(int menuId);
    virtual int installMenu_SubEntries(int menuId, int index);
    // Closes a top menu the page does not relate to (the LEDs stay) and shows
    // the menu entry when the page wants it; -1 without a menu entry.
    virtual int resetMenuEntry();

    // ---- feature hooks (KestaFrameFeatures.def): each feature defines its
    // own, the stock source of stock/ until it is built ----
#define KESTA_FRAME_PAGE_FEATURE(Name, Label) CMainPage* allocMainPage_##Name(int pageId, void* param);
#define KESTA_FRAME_COMMAND_FEATURE(Name) int onCommand_##Name(unsigned int id, unsigned int code, CWnd* sender);
#define KESTA_FRAME_MAINTAIN_FEATURE(Name) int onMaintain_##Name();
#include "platform-ui/shell/frame/KestaFrameFeatures.def"
#undef KESTA_FRAME_PAGE_FEATURE
#undef KESTA_FRAME_COMMAND_FEATURE
#undef KESTA_FRAME_MAINTAIN_FEATURE
    int onExecClose_bluetooth();
    int onMenuEntry_netpcap(int message);
    int onMenuEntry_fman(int message);

    // ---- the IPC step ----
    int connectEngineIPC();
    int disconnectEngineIPC();
    int connectModuleIPC();
    int disconnectModuleIPC();
    CKestaFrameIPC& ipc()
    {
        return m_ipc;
    }

    // ---- signals and language ----
    // Installs the handlers and the wake-up pipe; before the frame exists.
    static int _init_sighand();
    static void _onSignal_sigusr1(int signo);
    static void _onSignal_sigusr2(int signo);
    static void _onSignal_sigchld(int signo);
    static void _onSignal_sigexit(int signo);
    // What the handlers left: run on the loop. 1 when anything was pending.
    int runPendingSignals();
    int loadFonts(const char* code);
    int termFonts();

    // ---- remote view, touch input and software switch (KestaFrameRemoteView.cpp) ----
    int connectVncIPC();
    int disconnectVncIPC();
    int switchKestaTSInput(int on);
    int reopenKestaTSInput()
    {
        return 0;
    }
    // Asks the platform to leave for the software `name` through its
    // switch FIFO; a name that would break the line is refused.
    void gotoSWExec(const char* name);
    int vncMarkApp() const
    {
        return m_iVncMarkApp;
    }
    int vncMarkAll() const
    {
        return m_iVncMarkAll;
    }
    int vncPipeApp() const
    {
        return m_iVncPipeApp;
    }
    int vncPipeAll() const
    {
        return m_iVncPipeAll;
    }
    int removeUnsavedResultFile(const char* name);
    int existsUnsavedResultFile(const char* name);

    // ---- menu entry ----
    // LED index of the menu entry's LED panel; 0.
    int updateLED(int index, int state);

    // ---- upkeep ----
    int setHealthCheckValid(int valid, int cause);
    int updateBLCtrl();

    // ---- state, for the pages and tests ----
    int32_t* loadedFlag()
    {
        return &m_bKestaLoaded;
    }
    int32_t* loadAbortedFlag()
    {
        return &m_bKestaLoadAborted;
    }
    int32_t* savedFlag()
    {
        return &m_bKestaSaved;
    }
    int32_t* saveAbortedFlag()
    {
        return &m_bKestaSaveAborted;
    }
    // The module-settings flags whose addresses the module's init and exit pages get.
    int32_t* moduleLoadedFlag()
    {
        return &m_bModuleLoaded;
    }
    int32_t* moduleSavedFlag()
    {
        return &m_bModuleSaved;
    }
    void setModuleLoaded(int on)
    {
        m_bModuleLoaded = on;
    }
    void setModuleSaved(int on)
    {
        m_bModuleSaved = on;
    }
    void setAppSwitchChild(int pid);
    int getAppSwitchChild() const;
    const char* pidPath() const
    {
        return m_szPidPath;
    }
    void setBKEngineCheck(int on)
    {
        m_bBKEngineCheck = static_cast<uint8_t>(on);
    }
    void setBKEngineCounter(uint64_t value)
    {
        m_uBKEngineCounter = value;
    }
    // Bytes of the pending page request's parameter, 0 without one.
    int pendingParamSize();
    // The wake-up pipe the IPC wait watches, -1 before _init_sighand.
    static int signalPipe();

    // The frame, from the end of construction to the start of destruction.
    static CKestaMainFrame* g_pKestaMainFrame;
    static int KESTAIPC_DBGLEVEL;
    static int NETIPC_DBGLEVEL;
    static int MODIPC_DBGLEVEL;
    static int KESTAPOWER_DBGLEVEL;
    static uint64_t m_tmBL_evin;

    // Page ids of the sequence and the frame's controls.
    static constexpr int PAGE_BOOT = 31001;
    static constexpr int PAGE_EXIT = 31002;
    static constexpr int PAGE_HOME = 31005;
    static constexpr int PAGE_SCREEN = 32203;
    static constexpr int PAGE_WIFISA = 31203;
    static constexpr int TIMER_HEALTH = 2001;
    static constexpr int IDD_IPV4CONFLICT = 30051;
    static constexpr int IDD_IPV6CONFLICT = 30052;
    static constexpr int IDD_BROWSERWARN = 30072;
    static constexpr int IDD_USBDERROR = 30027;
    static constexpr int IDD_SAVEASNAME = 30015;
    static constexpr int IDD_STORAGEINFO = 30021;
    static constexpr int IDD_RESULTSAVE = 30022;
    static constexpr int IDD_POWERINFO = 30024;
    static constexpr int IDD_NORESULT = 30026;
    static constexpr int IDD_SAVESCREENERR = 30028;

private:
    friend int uiplus_hook_kestainput(HWND window, int message, WPARAM wParam, LPARAM lParam);

    int onIPV6ConflictPosted();
    int attachGlobalSettings();

    CKestaFrameIPC m_ipc;
    CKestaFrameSaving m_saving{*this};
    CKestaFrameResultCache m_resultCache{*this};
    int m_iAppSwitchChild = -1;
    int32_t m_bKestaLoadAborted = 0;
    int32_t m_bKestaLoaded = 0;
    int32_t m_bModuleLoaded = 0;
    int32_t m_bKestaSaveAborted = 0;
    int32_t m_bKestaSaved = 0;
    int32_t m_bModuleSaved = 0;
    qo_timeval m_tmLastMaintain{0, 0};
    qo_timeval m_tmRestoreLast{0, 0};
    char m_szPidPath[256] = {};
    int m_iVncMarkApp = 0, m_iVncMarkAll = 0;
    CKestaMarkWatch m_vncMarks;
    int m_iVncPipeApp = -1, m_iVncPipeAll = -1;
    uint8_t m_bHealthCheck = 1;
    uint8_t m_bBKEngineCheck = 0;
    uint64_t m_uBKEngineCounter = 0;
    uint64_t m_uBKEngineLast = 0;
    int m_iBKEngineSame = 0;
    int m_bHealthTimer = 0;
    int m_iOtherGUI = -1;
    int m_iAppStackNum = -1;
    // The IPv6 conflict waiting for its posted message.
    int m_bIPv6Pending = 0;
    int m_iIPv6Port = 0;
    unsigned char m_aIPv6Pending[KESTA_IPV6_CONFLICT_SIZE] = {};
    // The shared global-settings segment attached by init, or null.
    void* m_pSharedGlobal = nullptr;
    // The main window that took the press still held (the input filter let
    // it through), 0 when none.
    HWND m_hPressWindow = 0;
};

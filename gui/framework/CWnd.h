// CWnd: the window object bound one to one to a kit window. Its state lives in
// its members, its behaviour in the virtual operations (in slot order below);
// the kit window holds the object pointer, the object holds the handle.
#pragma once

#include "gui/framework/UIFramework.h"

#include "kit/kit.h"

class CDC;
class CDialog;
class CWnd;

// Membership in the list of live window objects.
struct CWndLink {
    CWndLink* next;
    CWndLink* prev;
    CWnd* owner;
};

class CWnd {
public:
    explicit CWnd(const char* name);
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- virtual operations, in slot order ----
    virtual int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle);
    virtual int destroyWindow(int flag);
    virtual DWORD fixCreateStyle(DWORD style);
    virtual int getID();
    virtual int getClientRect(RECT* rc);
    virtual int isKeyLocked(int scancode);
    virtual int isNeedRecreate(CWnd* child);
    virtual CDialog* getPopupDialog(int id);
    virtual int isMainWindow();
    virtual int isMainFrame();
    virtual int isUIManager();
    virtual int isDialog();
    virtual int isControl();
    virtual int isCheckBox();
    virtual int isRadioBox();
    virtual int isButtonBase();
    virtual int isPushButton();
    virtual int isSkinButton();
    virtual int isComboBox();
    virtual int isEdit();
    virtual int isHorizSpinBox();
    virtual int isMenuEntry();
    virtual int isProgressBar();
    virtual int isProgressClock();
    virtual int isStatic();
    virtual int isTextView();
    virtual int isTabControl();
    virtual int isMainPage();
    virtual int isTrackBar();
    virtual int isStorageBox();
    virtual int isReadOnly();
    virtual void getWndFonts(PLOGFONT* font);
    virtual void getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled);
    virtual void getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled);
    virtual void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled);
    virtual void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled);
    virtual int setCaption(const char* text);
    virtual int getCaption(char* buf, int size);
    virtual int getCaptionSize();
    virtual int setTitle(const char* text);
    virtual int getTitle(char* buf, int size);
    virtual int setReadOnly(int readOnly, int children);
    virtual void updateWindow(int erase);
    virtual int showWindow(int cmd, int sync);
    virtual int enableWindow(int enable);
    virtual int moveWindow(int x, int y, int w, int h, int repaint);
    virtual int markWindowVisible(int visible);
    virtual int onTestReport(int type, int port, void* data, int size);
    virtual int onAttachPrepare();
    virtual int onAttachCplusplus(HWND hWnd);
    virtual int onDetachCplusplus();
    virtual int onCreatePrepare();
    virtual int onCreateChild();
    virtual int onCreateSpecs();
    virtual int onInitChild();
    virtual int onDeleteChild(int deleteAll);
    virtual int onRecreateChild(int deleteAll);
    virtual int onMaintain(int code);
    virtual int onPopupOpening(unsigned int id);
    virtual int onPopupOpened(int id, CWnd* popup);
    virtual int onPopupClosing(int id, int result, CWnd* popup);
    virtual int onPopupClosed(int id, int result);
    virtual int onWndSpecExec();
    virtual int onDBUSMessage(void* first, void* second);
    virtual int onSpecialData1(int code, void* data);
    virtual int onSpecialData2(int code, void* data);
    virtual int onLeftButtonDown(unsigned int keyFlags, int x, int y);
    virtual int onLeftButtonUp(unsigned int keyFlags, int x, int y);
    virtual int onKeyDown(int scancode, unsigned int keyFlags);
    virtual int onKeyUp(int scancode, unsigned int keyFlags);
    virtual int onSetFocusRect(RECT* rc);
    virtual int onGetFocusRect(RECT* rc);
    virtual int onGetMoveLeftRect(const RECT* current, RECT* result);
    virtual int onGetMoveUpRect(const RECT* current, RECT* result);
    virtual int onGetMoveRightRect(const RECT* current, RECT* result);
    virtual int onGetMoveDownRect(const RECT* current, RECT* result);
    virtual int onPaint(CDC* dc);
    virtual int onCommand(unsigned int id, unsigned int code, CWnd* sender);
    virtual int onTimer(int timerId);
    virtual void onSetFocus();
    virtual void onKillFocus();
    virtual int onClose();
    virtual int onMiscMsg(int message, WPARAM wParam, LPARAM lParam);
    virtual int canHandleMiscMsg(int message);

    // ---- the framework's window procedure ----
    static int winProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

    // ---- window services (GUI thread, unless said) ----
    // Handle, styles and tree; 1/0 results, 0 or null without window.
    HWND getHwnd() const { return m_hWnd; }
    DWORD getWindowStyle();
    DWORD getWindowExStyle();
    int includeWindowStyle(DWORD bits);
    int excludeWindowStyle(DWORD bits);
    int includeWindowExStyle(DWORD bits);
    int excludeWindowExStyle(DWORD bits);
    CWnd* getParent();
    // The nearest ancestor object that is a main page.
    CWnd* getParentPage();
    // The first child in the kit's order whose object's getID is id.
    CWnd* getChild(int id);
    // Gives `child` its window over this one's client area (less `heightLess`
    // at the bottom) with the id and style; a child whose window cannot be
    // made is deleted. 0, or -1 for that and for a null child.
    int placeChild(CWnd* child, int id, DWORD style = WS_VISIBLE, int heightLess = 0);
    // The next child control with an object after `current` (the first for null).
    CWnd* getNextChild(CWnd* current);
    CWnd* getFocusChild();
    int setFocusChild(CWnd* child);
    static CWnd* getActiveWindow();
    static int setActiveWindow(CWnd* wnd);

    // Geometry, visibility and painting.
    int getWindowRect(RECT* rc);
    // With `effective`: visible up the parent chain; else the own style bit.
    int isWindowVisible(int effective);
    // `sync`: repaint at once (controls); else through the queue. Returns 1.
    int invalidateRect(const RECT* rc, int erase, int sync);

    // Captions: a new zero-filled copy the caller frees, or null.
    char* dupCaption();

    // Colours and font of the window itself.
    gal_pixel getWindowFgColor();
    void setWindowFgColor(gal_pixel color, int alsoActive, int alsoDisabled);
    gal_pixel getWindowBkColor();
    void setWindowBkColor(gal_pixel color, int alsoActive, int alsoDisabled);
    PLOGFONT getWindowFont();
    void setWindowFont(PLOGFONT font);

    // Kit timers, periods in 10 ms ticks; the handle goes to the kit as it is.
    int setTimer(int id, int period);
    int killTimer(int id);
    int isTimerInstalled(int id);

    // Any thread: they only read the target's handle. 0/-1, or the result.
    static int postWndMessage(CWnd* target, int message, WPARAM wParam, LPARAM lParam);
    static int sendWndMessage(CWnd* target, int message, WPARAM wParam, LPARAM lParam);

    // Popups; ids and results travel as unsigned 16-bit values. The
    // notifications go only to a live owner; 0/-1.
    static CDialog* getModalDialog();
    int closePopupDialog(int id, int result);
    int notifyPopupOpening(CWnd* owner, int id);
    int notifyPopupOpened(CWnd* owner, int id);
    int notifyPopupClosing(CWnd* owner, int id, int result);
    int notifyPopupClosed(CWnd* owner, int id, int result);
    // An information dialog (CInfoDialog) shown non-modally; the owner learns
    // the answer from the popup notifications. -1 when it cannot be shown.
    // The clock flag is not used yet (no progress clock is put in).
    int popInfoDialog(int id, const char* title, const char* text, int buttonSet, int timeout, CWnd* owner, DWORD flags,
                      int clock);
    // The same dialog run modally: the button's id, 0 for the time-out or
    // when it cannot be made. The clock flag has no effect.
    int modalInfoDialog(int id, const char* title, const char* text, int buttonSet, int timeout, CWnd* owner,
                        DWORD flags, int clock);

    // Requests to the frame and tests.
    int gotoPage(int pageId, const void* params, int size, int keepPages, int forceClose, int closeCount);
    // A name of 256 bytes or more is refused (-1, nothing posted); pending
    // saves share the one name buffer.
    int saveResult(int saveType, const char* name);
    int saveAsImage(const char* file, int x, int y, int w, int h);
    int sendTestCommand(int command, int port, void* data, int size, CWnd* sender);
    int fwdTestReport(CWnd* target, int type, int port, void* data, int size);
    int recreateChild(int deleteAll);

    // The object bound to a handle, null when none.
    static CWnd* fromHwnd(HWND hWnd);
    // 1 when the pointer is a live window object (any thread).
    static int isValidCWnd(const void* p);
    // The 32-bit reply cookie that names this window in IPC units: never 0
    // and never handed to another window (once 2^32 - 1 are used up, new
    // windows get 0 and their reports go to the frame).
    uint32_t getReplyToken() const { return m_uReplyToken; }
    // The live window of a token; null for 0 or a window gone.
    static CWnd* fromReplyToken(uint32_t token);

    // ---- control table and children ----
    // 1/0; with `copy` the object takes its own deep copy of the table.
    int initControls(int copy, int count, const _QUOR_CTRLDATA* table);
    int createChildWindows(int count, const _QUOR_CTRLDATA* table);
    int getControlCount() const { return m_numControl; }
    const _QUOR_CTRLDATA* getControls() const { return m_pControls; }
    const char* getName() const { return m_szName; }

    static int CWNDOBJ_DBGLEVEL;
    // The level of a window-object log line `offset` above the area's; -1 while silent.
    static int logLine(int offset) { return CWNDOBJ_DBGLEVEL < 0 ? -1 : CWNDOBJ_DBGLEVEL + offset; }
    // Number of live window objects.
    static int g_iWndNumber;

protected:
    // Calls the window's own kit procedure; `none` without window or procedure.
    int ownProc(int message, WPARAM wParam, LPARAM lParam, int none);

    HWND m_hWnd = HWND_INVALID;

private:
    int mapMessage(int message, WPARAM wParam, LPARAM lParam, bool* byDefault);

    CWndLink m_link;
    uint32_t m_uReplyToken = 0;
    const char* m_szName;
    int m_bCopyCtrl = 0;
    int m_numControl = 0;
    const _QUOR_CTRLDATA* m_pControls = nullptr;
};

// The shared empty name of objects constructed without one.
extern const char g_szEmptyCaption[];
// Mouse and key messages go through it first; non-zero drops the message.
extern WNDPROC g_hUIInputHook;

// The hidden-interface handlers of the dispatch.
int HideAppPaintMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int HideAppMouseMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int HideAppKeyMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

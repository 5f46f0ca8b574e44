// CWnd: construction and the registry of live objects, binding and creation
// as the kit's binding messages drive them, the dispatch of every message of
// a bound window onto the virtual handlers, and the child walk.
#include "gui/framework/CWnd.h"

#include "gui/framework/CDC.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/ChildFactory.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/Binding.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <mutex>

// Shared name of objects without one. The destructor compares m_szName with this address to decide
// whether there is a copy to free, so a subclass must not point m_szName at other static text.
const char g_szEmptyCaption[] = "";
// When set, sees mouse and key messages in winProc before the object does; a nonzero answer
// swallows the message.
WNDPROC g_hUIInputHook = nullptr;

int CWnd::CWNDOBJ_DBGLEVEL = -1;
int CWnd::g_iWndNumber = 0;

namespace {

// g_listCWnd: circular, new objects right after the head; the only structure
// of the framework that other threads read.
CWndLink g_listCWnd = {&g_listCWnd, &g_listCWnd, nullptr};
// Guards the links of the registry and the token counter. It is not recursive, so no code holding
// it may construct or destroy a CWnd or call isValidCWnd or fromReplyToken.
std::mutex g_listCWnd_lock;
// The last reply token given; guarded by g_listCWnd_lock.
uint64_t g_lastReplyToken = 0;

bool inRange(int message, int first, int last)
{
    return message >= first && message <= last;
}

// The frame's open popup of the id whose close tag is the given one; null
// when none (or the window is no frame).
CDialog* taggedPopup(CWnd* wnd, int id, LPARAM tag)
{
    // A window that is no frame leaves the stack null, which ends the loop before its first step.
    auto* frame = dynamic_cast<CMainFrame*>(wnd);
    CPopwndStack* stack = frame ? frame->getPageStack(0) : nullptr;
    for (int i = 0; stack && i < stack->getDialogNumber(); ++i) {
        CDialog* dialog = stack->getDialogByIndex(i);
        if (dialog && dialog->getID() == id && dialog->getCloseTag() == tag)
            return dialog;
    }
    return nullptr;
}

}  // namespace

// ---- construction, registry ----

CWnd::CWnd(const char* name) : m_szName(g_szEmptyCaption)
{
    CWNDOBJ_DBGLEVEL = quorAreaLevel("CWNDOBJ_DBGLEVEL");
    quorlog(CWnd::logLine(0), "start ...");
    // Set before the object is linked, because another thread may walk the list as soon as the
    // lock is released.
    m_link.owner = this;
    {
        std::lock_guard<std::mutex> lk(g_listCWnd_lock);
        m_link.prev = &g_listCWnd;
        m_link.next = g_listCWnd.next;
        g_listCWnd.next->prev = &m_link;
        g_listCWnd.next = &m_link;
        // The counter is wider than a token and stops at UINT32_MAX, so it never wraps and no
        // value is given twice. The first object gets 1; 0 is left to mean no object in
        // fromReplyToken.
        if (g_lastReplyToken < UINT32_MAX)
            m_uReplyToken = static_cast<uint32_t>(++g_lastReplyToken);
    }
    // With a null or empty name, or when the copy fails, the shared empty caption stays.
    if (name && *name) {
        if (char* copy = strdup(name))
            m_szName = copy;
    }
    ++g_iWndNumber;
    quorlog(CWnd::logLine(-1), "construct new window(ptr=%p, num=%d)", static_cast<void*>(this), g_iWndNumber);
    quorlog(CWnd::logLine(0), "done! (ret=%d, wnd=%p)", 0, static_cast<void*>(this));
}

CWnd::~CWnd()
{
    quorlog(CWnd::logLine(-1), "destruct window(ptr=%p, num=%d)", static_cast<void*>(this), g_iWndNumber);
    --g_iWndNumber;
    // A count of 0 just releases the control table, freeing it when it is the object's own copy.
    initControls(0, 0, nullptr);
    {
        // From here on isValidCWnd and fromReplyToken no longer find the object.
        std::lock_guard<std::mutex> lk(g_listCWnd_lock);
        m_link.prev->next = m_link.next;
        m_link.next->prev = m_link.prev;
    }
    if (m_szName != g_szEmptyCaption)
        std::free(const_cast<char*>(m_szName));
    quorlog(CWnd::logLine(0), "done! (ret=%d)", 0);
}

// Compares addresses and never reads through `p`, so a pointer to a deleted object may be passed.
// The answer is about the address: a later object at the same place matches too, which a reply
// token tells apart.
int CWnd::isValidCWnd(const void* p)
{
    if (!p)
        return 0;
    std::lock_guard<std::mutex> lk(g_listCWnd_lock);
    for (const CWndLink* l = g_listCWnd.next; l != &g_listCWnd; l = l->next)
        if (l->owner == p)
            return 1;
    return 0;
}

CWnd* CWnd::fromReplyToken(uint32_t token)
{
    // Without this test, 0 would match an object that got no token after the counter ran out, if
    // its token is 0.
    if (token == 0)
        return nullptr;
    std::lock_guard<std::mutex> lk(g_listCWnd_lock);
    for (const CWndLink* l = g_listCWnd.next; l != &g_listCWnd; l = l->next)
        if (l->owner && l->owner->m_uReplyToken == token)
            return l->owner;
    return nullptr;
}

// Reads the object pointer bound to the window. Callers have to allow for null, as winProc does
// for a window without an object.
CWnd* CWnd::fromHwnd(HWND hWnd)
{
    return static_cast<CWnd*>(GetWindowCplusplusPtr(hWnd));
}

// Hands a message straight to the kit's procedure of the window. It does not pass through winProc,
// so a handler can call it for the standard behaviour without being entered again. `none` is the
// answer when there is no window or no such procedure.
int CWnd::ownProc(int message, WPARAM wParam, LPARAM lParam, int none)
{
    if (m_hWnd == HWND_INVALID)
        return none;
    WNDPROC proc = GetMGWndProc(m_hWnd);
    return proc ? proc(m_hWnd, message, wParam, lParam) : none;
}

// ---- operations the subclasses give meaning ----

int CWnd::createWindow(int, int, int, int, int, CWnd*, DWORD, DWORD)
{
    // 0 means that no window was made; a subclass that has a window overrides this together with
    // destroyWindow.
    return 0;
}

int CWnd::destroyWindow(int)
{
    return 0;
}

DWORD CWnd::fixCreateStyle(DWORD style)
{
    return style;
}

int CWnd::getID()
{
    // -1 covers both an object without a window and a window that is not a control, such as a
    // top-level one.
    if (m_hWnd == HWND_INVALID || !IsControl(m_hWnd))
        return -1;
    return GetDlgCtrlID(m_hWnd);
}

int CWnd::isKeyLocked(int)
{
    return 0;
}

CDialog* CWnd::getPopupDialog(int id)
{
    CMainFrame* frame = AfxGetMainFrame();
    // The frame itself gets null here, so this base version cannot call back into the same object.
    return frame && frame != this ? frame->getPopupDialog(id) : nullptr;
}

// Defines a kind query that logs the call and answers 0. A subclass overrides the one that fits
// it, as CTrackBar does with isTrackBar; a new kind needs a line in this list.
#define QUOR_KIND_QUERY(name)                \
    int CWnd::name()                         \
    {                                        \
        quorlog(CWnd::logLine(3), "called"); \
        return 0;                            \
    }
QUOR_KIND_QUERY(isMainWindow)
QUOR_KIND_QUERY(isMainFrame)
QUOR_KIND_QUERY(isUIManager)
QUOR_KIND_QUERY(isDialog)
QUOR_KIND_QUERY(isControl)
QUOR_KIND_QUERY(isCheckBox)
QUOR_KIND_QUERY(isRadioBox)
QUOR_KIND_QUERY(isButtonBase)
QUOR_KIND_QUERY(isPushButton)
QUOR_KIND_QUERY(isSkinButton)
QUOR_KIND_QUERY(isComboBox)
QUOR_KIND_QUERY(isEdit)
QUOR_KIND_QUERY(isHorizSpinBox)
QUOR_KIND_QUERY(isMenuEntry)
QUOR_KIND_QUERY(isProgressBar)
QUOR_KIND_QUERY(isProgressClock)
QUOR_KIND_QUERY(isStatic)
QUOR_KIND_QUERY(isTextView)
QUOR_KIND_QUERY(isTabControl)
QUOR_KIND_QUERY(isMainPage)
QUOR_KIND_QUERY(isTrackBar)
QUOR_KIND_QUERY(isStorageBox)
QUOR_KIND_QUERY(isReadOnly)
#undef QUOR_KIND_QUERY

// ---- default look, from the UI scheme; a control takes its parent's colours ----

void CWnd::getWndFonts(PLOGFONT* font)
{
    if (font)
        *font = g_stUIScheme.fonts[1];
}

namespace {

// Skips a null output, so a caller may ask the colour getters for just the values it needs.
void put(gal_pixel* out, gal_pixel value)
{
    if (out)
        *out = value;
}

}  // namespace

void CWnd::getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    put(normal, g_stUIScheme.capFgNormal);
    put(active, g_stUIScheme.capFgActive);
    put(disabled, g_stUIScheme.capFgDisabled);
}

void CWnd::getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    put(normal, g_stUIScheme.capBkNormal);
    put(active, g_stUIScheme.capBkActive);
    put(disabled, g_stUIScheme.capBkDisabled);
}

void CWnd::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    // Reads the colours stored on the parent's window, not those its getters would give. They are
    // the ones onAttachCplusplus put there, or later changes, so the parent must be attached
    // before its children. The highlight colour serves as the active one.
    if (CWnd* parent = getParent()) {
        put(normal, GetWindowElementColorEx(parent->m_hWnd, FGC_CONTROL_NORMAL));
        put(active, GetWindowElementColorEx(parent->m_hWnd, FGC_HILIGHT_NORMAL));
        put(disabled, GetWindowElementColorEx(parent->m_hWnd, FGC_CONTROL_DISABLED));
        return;
    }
    put(normal, g_stUIScheme.wndFgColor);
    put(active, g_stUIScheme.wndFgColor);
    put(disabled, g_stUIScheme.wndFgColor);
}

void CWnd::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    // Works as in getWndFgColors, except that the normal value is the window's background colour
    // and not an element colour. Without a parent, one scheme colour serves for the three states.
    if (CWnd* parent = getParent()) {
        put(normal, GetWindowBkColor(parent->m_hWnd));
        put(active, GetWindowElementColorEx(parent->m_hWnd, BKC_HILIGHT_NORMAL));
        put(disabled, GetWindowElementColorEx(parent->m_hWnd, BKC_CONTROL_DISABLED));
        return;
    }
    put(normal, g_stUIScheme.wndBkColor);
    put(active, g_stUIScheme.wndBkColor);
    put(disabled, g_stUIScheme.wndBkColor);
}

// ---- binding and creation, as the kit's binding messages drive them ----

int CWnd::onTestReport(int, int, void*, int)
{
    return 0;
}

// Called just before onAttachCplusplus stores the handle, so an override cannot rely on m_hWnd;
// its result is ignored.
int CWnd::onAttachPrepare()
{
    return 0;
}

int CWnd::onAttachCplusplus(HWND hWnd)
{
    quorlog(6, "window=%p, hWnd=0x%.8x", static_cast<void*>(this), static_cast<unsigned>(hWnd));
    // Stored first, because the steps below work on the bound window: getParent in the colour
    // getters and setWindowFont are given no handle.
    m_hWnd = hWnd;
    SetWindowElementMetricsEx(hWnd, MWM_BORDER, g_stUIScheme.borderWidth);
    SetWindowElementMetricsEx(hWnd, MWM_THICKFRAME, g_stUIScheme.thickFrameWidth);
    SetWindowElementMetricsEx(hWnd, MWM_THINFRAME, g_stUIScheme.thinFrameWidth);
    SetWindowElementMetricsEx(hWnd, MWM_CAPTIONY, g_stUIScheme.captionHeight);
    // One set of three values for the four getters: an override that leaves
    // an output alone passes the previous getter's value on.
    gal_pixel normal = 0, active = 0, disabled = 0;
    // The getters are virtual, so a subclass changes its look by overriding them. They run once
    // per attach: a later change of the scheme does not reach a window that is already bound.
    getCapBkColors(&normal, &active, &disabled);
    SetWindowElementColorEx(hWnd, BKC_CAPTION_NORMAL, normal);
    SetWindowElementColorEx(hWnd, BKC_CAPTION_ACTIVED, active);
    SetWindowElementColorEx(hWnd, BKC_CAPTION_DISABLED, disabled);
    getCapFgColors(&normal, &active, &disabled);
    SetWindowElementColorEx(hWnd, FGC_CAPTION_NORMAL, normal);
    SetWindowElementColorEx(hWnd, FGC_CAPTION_ACTIVED, active);
    SetWindowElementColorEx(hWnd, FGC_CAPTION_DISABLED, disabled);
    // Children read these values back from this window in their own getWndBkColors, the active one
    // through the highlight element.
    getWndBkColors(&normal, &active, &disabled);
    SetWindowBkColor(hWnd, normal);
    SetWindowElementColorEx(hWnd, BKC_HILIGHT_NORMAL, active);
    SetWindowElementColorEx(hWnd, BKC_CONTROL_DISABLED, disabled);
    getWndFgColors(&normal, &active, &disabled);
    SetWindowElementColorEx(hWnd, FGC_CONTROL_NORMAL, normal);
    SetWindowElementColorEx(hWnd, FGC_HILIGHT_NORMAL, active);
    SetWindowElementColorEx(hWnd, FGC_CONTROL_DISABLED, disabled);
    PLOGFONT font = nullptr;
    getWndFonts(&font);
    setWindowFont(font);
    return 0;
}

int CWnd::onDetachCplusplus()
{
    quorlog(CWnd::logLine(0), "window=%p", static_cast<void*>(this));
    // The object lives on without a window; from now on ownProc answers with its `none` value
    // instead of calling the kit.
    m_hWnd = HWND_INVALID;
    return 0;
}

int CWnd::onCreatePrepare()
{
    quorlog(7, "called!");
    // First of four creation steps, followed by onCreateChild, onCreateSpecs and onInitChild. Each
    // base version passes its message on to the kit's procedure, so an override that skips the
    // base also skips that.
    ownProc(MSG_CPLUSPLUS_PREPARE, 0, 0, 0);
    return 0;
}

int CWnd::onCreateChild()
{
    quorlog(CWnd::logLine(0), "start(numControl=%d) ...", m_numControl);
    // The kit's procedure goes first, and the children of the control table are made after it. The
    // table must therefore be set with initControls before this step runs.
    ownProc(MSG_CPLUSPLUS_CREATECHILD, 0, 0, 0);
    createChildWindows(m_numControl, m_pControls);
    quorlog(CWnd::logLine(0), "done!");
    return 0;
}

int CWnd::onCreateSpecs()
{
    ownProc(MSG_CPLUSPLUS_CREATESPECS, 0, 0, 0);
    return 0;
}

int CWnd::onInitChild()
{
    ownProc(MSG_CPLUSPLUS_INITCHILD, 0, 0, 0);
    return 0;
}

// ---- frame messages: base answers ----

int CWnd::onMaintain(int)
{
    return 0;
}

int CWnd::onPopupOpening(unsigned int)
{
    return 0;
}

int CWnd::onPopupOpened(int, CWnd*)
{
    return 0;
}

int CWnd::onPopupClosing(int, int, CWnd*)
{
    return 0;
}

int CWnd::onPopupClosed(int, int)
{
    return 0;
}

int CWnd::onWndSpecExec()
{
    return 0;
}

int CWnd::onDBUSMessage(void*, void*)
{
    return 0;
}

int CWnd::onSpecialData1(int, void*)
{
    return 0;
}

int CWnd::onSpecialData2(int, void*)
{
    return 0;
}

// ---- handlers that hand the message to the window's own kit procedure ----

int CWnd::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    quorlog(CWnd::logLine(2), "start(keyFlags=%.8x, x=%d, y=%d) ...", keyFlags, x, y);
    // Packs the coordinates again as mapMessage took them apart, x in the low word and y in the
    // high one: x = 20, y = 5 gives 0x00050014.
    return ownProc(MSG_LBUTTONDOWN, keyFlags, MAKELONG(x, y), -1);
}

int CWnd::onLeftButtonUp(unsigned int keyFlags, int x, int y)
{
    quorlog(CWnd::logLine(2), "start(keyFlags=%.8x, x=%d, y=%d) ...", keyFlags, x, y);
    return ownProc(MSG_LBUTTONUP, keyFlags, MAKELONG(x, y), -1);
}

int CWnd::onKeyDown(int scancode, unsigned int keyFlags)
{
    quorlog(CWnd::logLine(2), "start(scancode=%d, key_flags=%.8x) ...", scancode, keyFlags);
    return ownProc(MSG_KEYDOWN, static_cast<WPARAM>(scancode), keyFlags, -1);
}

int CWnd::onKeyUp(int scancode, unsigned int keyFlags)
{
    quorlog(CWnd::logLine(2), "start(scancode=%d, key_flags=%.8x) ...", scancode, keyFlags);
    return ownProc(MSG_KEYUP, static_cast<WPARAM>(scancode), keyFlags, -1);
}

int CWnd::onSetFocusRect(RECT* rc)
{
    return ownProc(MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(rc), 0);
}

int CWnd::onGetFocusRect(RECT* rc)
{
    return ownProc(MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(rc), 0);
}

int CWnd::onGetMoveLeftRect(const RECT* current, RECT* result)
{
    // The current rectangle travels in wParam and the result in lParam, the same places from which
    // mapMessage reads them; the other three directions do likewise.
    return ownProc(MSG_GETLEFTINPUT, reinterpret_cast<WPARAM>(current), reinterpret_cast<LPARAM>(result), 0);
}

int CWnd::onGetMoveUpRect(const RECT* current, RECT* result)
{
    return ownProc(MSG_GETUPINPUT, reinterpret_cast<WPARAM>(current), reinterpret_cast<LPARAM>(result), 0);
}

int CWnd::onGetMoveRightRect(const RECT* current, RECT* result)
{
    return ownProc(MSG_GETRIGHTINPUT, reinterpret_cast<WPARAM>(current), reinterpret_cast<LPARAM>(result), 0);
}

int CWnd::onGetMoveDownRect(const RECT* current, RECT* result)
{
    return ownProc(MSG_GETDOWNINPUT, reinterpret_cast<WPARAM>(current), reinterpret_cast<LPARAM>(result), 0);
}

int CWnd::onPaint(CDC* dc)
{
    return ownProc(MSG_PAINT, dc ? dc->getClientDC() : 0, 0, -1);
}

int CWnd::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    quorlog(CWnd::logLine(2), "start(id=%d, code=%.8x, pWnd=%p) ...", static_cast<int>(id), code,
            static_cast<void*>(sender));
    // A null sender travels as HWND_INVALID. Id and code share one word with 16 bits each, so id
    // 100 with code 3 becomes 0x00030064 and higher bits are lost.
    HWND from = sender ? sender->m_hWnd : HWND_INVALID;
    return ownProc(MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(from), -1);
}

int CWnd::onTimer(int timerId)
{
    quorlog(CWnd::logLine(2), "start(timer_id=%d) ...", timerId);
    return ownProc(MSG_TIMER, static_cast<WPARAM>(timerId), 0, -1);
}

void CWnd::onSetFocus()
{
    ownProc(MSG_SETFOCUS, 0, 0, 0);
}

void CWnd::onKillFocus()
{
    ownProc(MSG_KILLFOCUS, 0, 0, 0);
}

int CWnd::onClose()
{
    return ownProc(MSG_CLOSE, 0, 0, -1);
}

int CWnd::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    quorlog(CWnd::logLine(2), "start(msg=%.8x, wParam=%.8x, lParam=%.8x) ...", static_cast<unsigned>(message),
            static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
    // Reached from mapMessage when canHandleMiscMsg accepts the message. An override can handle
    // its own numbers and leave the rest to this version.
    return ownProc(message, wParam, lParam, -1);
}

int CWnd::canHandleMiscMsg(int)
{
    // With 0, an unmapped message goes to the kit's procedure by default. A subclass must answer
    // nonzero for a number before its onMiscMsg gets to see it.
    return 0;
}

// ---- dispatch ----

int HideAppPaintMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    // The kit consumes the paint request; the program draws nothing.
    if (message == MSG_PAINT)
        PreDefMainWinProc(hWnd, message, wParam, lParam);
    // Other messages of the paint range are dropped without reaching the kit or the object.
    return 0;
}

int HideAppMouseMsgHandler(HWND, int, WPARAM, LPARAM)
{
    // Answering 0 without a call to the kit swallows the message, since winProc does not take its
    // default path for it.
    return 0;
}

int HideAppKeyMsgHandler(HWND, int, WPARAM, LPARAM)
{
    return 0;
}

// Entry point for the messages of a bound window. The first match decides: the input hook, the
// three filters for a hidden interface, the kit's default for a window without an object, and last
// the object's mapMessage. Since the hook comes before the filters, it sees input even while the
// interface is hidden.
int CWnd::winProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWnd* obj = fromHwnd(hWnd);
    int result = 0;
    bool byDefault = false;
    quorlog(CWnd::logLine(3), "start(wnd=%p, msg=%.8x) ...", static_cast<void*>(obj), static_cast<unsigned>(message));
    // One range from the first mouse to the last key message covers both groups, which relies on
    // the key messages being numbered after the mouse ones.
    if (g_hUIInputHook && inRange(message, MSG_FIRSTMOUSEMSG, MSG_LASTKEYMSG) &&
        g_hUIInputHook(hWnd, message, wParam, lParam) != 0) {
        result = 0;
    } else if (g_bHideUIApp && inRange(message, MSG_FIRSTPAINTMSG, MSG_LASTPAINTMSG)) {
        result = HideAppPaintMsgHandler(hWnd, message, wParam, lParam);
    } else if (g_bHideUIApp && inRange(message, MSG_FIRSTMOUSEMSG, MSG_LASTMOUSEMSG)) {
        result = HideAppMouseMsgHandler(hWnd, message, wParam, lParam);
    } else if (g_bHideUIApp && inRange(message, MSG_FIRSTKEYMSG, MSG_LASTKEYMSG)) {
        result = HideAppKeyMsgHandler(hWnd, message, wParam, lParam);
    } else if (!obj) {
        byDefault = true;
    } else {
        result = obj->mapMessage(message, wParam, lParam, &byDefault);
    }
    // Set for a window without an object or by mapMessage for a number it does not know; the kit's
    // answer then replaces the 0.
    if (byDefault) {
        WNDPROC own = GetMGWndProc(hWnd);
        result = own ? own(hWnd, message, wParam, lParam) : 0;
    }
    // Called for swallowed messages too, once the result is settled. From mapMessage on, `obj` is
    // not used again, because a handler may have deleted it; keep it so when adding code here.
    CMainFrame::vnc_hook_winmsg(hWnd, message, wParam, lParam);
    quorlog(CWnd::logLine(3), "done!(ret=%d, proc_ret=%d)", byDefault ? 1 : 0, result);
    return result;
}

// Unpacks the two words of a message into the arguments of its virtual handler. *byDefault stays
// untouched for a mapped message, so the kit does not see it unless the handler calls ownProc
// itself.
int CWnd::mapMessage(int message, WPARAM wParam, LPARAM lParam, bool* byDefault)
{
    auto rect = [](uintptr_t word) { return reinterpret_cast<RECT*>(word); };
    switch (message) {
    case MSG_LBUTTONDOWN: return onLeftButtonDown(static_cast<unsigned>(wParam), LOWORD(lParam), HIWORD(lParam));
    case MSG_LBUTTONUP: return onLeftButtonUp(static_cast<unsigned>(wParam), LOWORD(lParam), HIWORD(lParam));
    case MSG_KEYDOWN: return onKeyDown(static_cast<int>(wParam), static_cast<unsigned>(lParam));
    case MSG_KEYUP: return onKeyUp(static_cast<int>(wParam), static_cast<unsigned>(lParam));
    // The 0 does not stop the kit's focus handling: the base onSetFocus has already passed the
    // message on.
    case MSG_SETFOCUS: onSetFocus(); return 0;
    case MSG_KILLFOCUS: onKillFocus(); return 0;
    case MSG_CLOSE: return onClose();
    case MSG_PAINT: {
        CDC dc(this, 0);  // ends the paint when it goes, also by an exception
        return onPaint(&dc);
    }
    case MSG_COMMAND: return onCommand(LOWORD(wParam), HIWORD(wParam), fromHwnd(static_cast<HWND>(lParam)));
    case MSG_ISDIALOG: return isDialog();
    case MSG_TIMER: return onTimer(static_cast<int>(wParam));
    case MSG_SETFOCUSRECT: return onSetFocusRect(rect(lParam));
    case MSG_GETFOCUSRECT: return onGetFocusRect(rect(lParam));
    case MSG_GETLEFTINPUT: return onGetMoveLeftRect(rect(wParam), rect(lParam));
    case MSG_GETUPINPUT: return onGetMoveUpRect(rect(wParam), rect(lParam));
    case MSG_GETRIGHTINPUT: return onGetMoveRightRect(rect(wParam), rect(lParam));
    case MSG_GETDOWNINPUT: return onGetMoveDownRect(rect(wParam), rect(lParam));
    case MSG_CPLUSPLUS_ATTACH: onAttachPrepare(); return onAttachCplusplus(static_cast<HWND>(wParam));
    case MSG_CPLUSPLUS_DETACH: return onDetachCplusplus();
    case MSG_CPLUSPLUS_PREPARE: return onCreatePrepare();
    case MSG_CPLUSPLUS_CREATECHILD: return onCreateChild();
    case MSG_CPLUSPLUS_CREATESPECS: return onCreateSpecs();
    case MSG_CPLUSPLUS_INITCHILD: return onInitChild();
    // A nonzero lParam deletes storage boxes too; with 0 they are kept.
    case MSG_CPLUSPLUS_DELETECHILD: return onDeleteChild(lParam != 0);
    case MSG_SPECIALDATA2: return onSpecialData2(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
    case MSG_SPECIALDATA1: return onSpecialData1(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
    case MSG_DBUSMESSAGE: return onDBUSMessage(reinterpret_cast<void*>(wParam), reinterpret_cast<void*>(lParam));
    case MSG_WNDSPECEXEC: return onWndSpecExec();
    case MSG_POPUPCLOSED: return onPopupClosed(LOWORD(wParam), HIWORD(wParam));
    case MSG_POPUPCLOSING: return onPopupClosing(LOWORD(wParam), HIWORD(wParam), fromHwnd(static_cast<HWND>(lParam)));
    case MSG_POPUPOPENED: return onPopupOpened(LOWORD(wParam), fromHwnd(static_cast<HWND>(lParam)));
    case MSG_POPUPOPENING: return onPopupOpening(LOWORD(wParam));
    case MSG_CLOSEPOPUPDIALOG:
        // A tag of 0 on either side matches whatever box was found. If the message carries 7 and
        // the box found has 9, taggedPopup looks for a box of the same id with 7. With no box of
        // the id at all, onPopupClosed is called directly, so the window still gets the result.
        if (CDialog* dialog = getPopupDialog(LOWORD(wParam))) {
            // Two boxes of one id may be open (a second request while the
            // first still works): the end goes to the box whose tag it carries.
            if (lParam != 0 && dialog->getCloseTag() != 0 && dialog->getCloseTag() != lParam)
                dialog = taggedPopup(this, LOWORD(wParam), lParam);
            // Null here means that the box with this tag is gone: the late request is dropped, and
            // the other box of the same id stays open.
            if (dialog)
                CDialog::closeDialog(dialog, HIWORD(wParam), 1);
        } else
            onPopupClosed(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case MSG_MAINTAIN: return onMaintain(static_cast<int>(lParam));
    case MSG_RECREATECHILD: return onRecreateChild(lParam != 0);
    case MSG_TESTREPORT: {
        auto* report = reinterpret_cast<const UIREPORT_MSG_LPARAM*>(lParam);
        return report ? onTestReport(report->type, report->port, report->data, report->size) : -1;
    }
    default:
        // Leaving *byDefault set makes winProc call the kit's procedure; the 0 returned below is
        // then replaced.
        if (canHandleMiscMsg(message))
            return onMiscMsg(message, wParam, lParam);
        *byDefault = true;
        return 0;
    }
}

// ---- control table and child controls ----

int CWnd::initControls(int copy, int count, const _QUOR_CTRLDATA* table)
{
    // The old table goes first, whatever follows, so after a 0 answer the object has no table at
    // all. For the same reason `table` must not point into the present copy.
    if (m_bCopyCtrl && m_pControls) {
        quorlog(CWnd::logLine(1), "free control data ...");
        auto* own = const_cast<_QUOR_CTRLDATA*>(m_pControls);
        for (int i = 0; i < m_numControl; ++i)
            freeQuorCtrlData(&own[i]);
        std::free(own);
    }
    m_bCopyCtrl = 0;
    m_numControl = 0;
    m_pControls = nullptr;
    // A count below 1 is a request to clear and counts as success.
    if (count < 1)
        return 1;
    if (!table)
        return 0;
    // Without `copy` the caller keeps ownership, and its table must stay in place as long as this
    // object may create children from it.
    if (!copy) {
        m_numControl = count;
        m_pControls = table;
        return 1;
    }
    quorlog(CWnd::logLine(1), "alloc control data(num=%d) ...", count);
    auto* own = static_cast<_QUOR_CTRLDATA*>(std::calloc(static_cast<size_t>(count), sizeof(_QUOR_CTRLDATA)));
    if (!own)
        return 0;
    for (int i = 0; i < count; ++i)
        initQuorCtrlData(&own[i], &table[i]);
    m_numControl = count;
    m_pControls = own;
    // Marks the table as owned, so that the next initControls, or the destructor through it, frees
    // the records and the array.
    m_bCopyCtrl = 1;
    return 1;
}

int CWnd::createChildWindows(int count, const _QUOR_CTRLDATA* table)
{
    quorlog(6, "start(numControl=%d) ...", count);
    // A missing table matters just when there are records to read. Both ways out answer 0, so the
    // result does not tell a caller whether children were made.
    if (count >= 1 && !table) {
        quorlog(6, "done! (ret=%d, numControl=%d)", 11, count);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const _QUOR_CTRLDATA& rec = table[i];
        quorlog(6, "create constrol(class=%s) for window(%p)", rec.szClassName ? rec.szClassName : "(null)",
                static_cast<void*>(this));
        CWnd* child = allocChildControl(rec);
        // A record for which no object could be allocated is skipped, and the remaining ones are
        // still created.
        if (!child)
            continue;
        // Creation runs the child's own creation steps, so its children exist
        // before the next record is taken.
        // Judged by the window: the wrappers' createWindow results differ
        // (the track bar answers 0 on success).
        child->createWindow(rec.x, rec.y, rec.w, rec.h, rec.id, this, rec.dwStyle, 0);
        if (child->getHwnd() == HWND_INVALID) {
            // Nothing else refers to an object without a window.
            quorlog(0, "child(class=%s) not created", rec.szClassName);
            delete child;
        }
    }
    quorlog(6, "done! (ret=%d, numControl=%d)", 0, count);
    return 0;
}

int CWnd::isNeedRecreate(CWnd* child)
{
    // The registry is asked before the virtual call, which must not be made on an object that no
    // longer exists.
    if (!isValidCWnd(child))
        return 1;
    return child->isStorageBox() ? 0 : 1;
}

int CWnd::onDeleteChild(int deleteAll)
{
    quorlog(6, "start ...");
    CWnd* current = nullptr;
    while ((current = getNextChild(current)) != nullptr) {
        // Without `deleteAll`, storage boxes survive.
        if (deleteAll || isNeedRecreate(current)) {
            quorlog(6, "delete child(%p) for window(%p)", static_cast<void*>(current), static_cast<void*>(this));
            delete current;  // its destructor destroys its window
            // The walk cannot go on from a deleted child, so it starts over. With a storage box A
            // followed by B and C, it passes A, deletes B, passes A again, deletes C, passes A and
            // ends; each restart has one child fewer.
            current = nullptr;
        }
    }
    ownProc(MSG_CPLUSPLUS_DELETECHILD, 0, 0, 0);
    quorlog(6, "done!(ret=%d)", 0);
    return 0;
}

int CWnd::onRecreateChild(int deleteAll)
{
    quorlog(CWnd::logLine(0), "start ...");
    // Through the window procedure, so that the derived handlers run.
    SendMessage(m_hWnd, MSG_CPLUSPLUS_DELETECHILD, 0, deleteAll ? 1 : 0);
    // The same four steps in the same order as at first creation. SendMessage returns when a step
    // is done, so the children exist before onInitChild uses them. The window itself stays bound,
    // and its colours and font are not set again.
    for (int message :
         {MSG_CPLUSPLUS_PREPARE, MSG_CPLUSPLUS_CREATECHILD, MSG_CPLUSPLUS_CREATESPECS, MSG_CPLUSPLUS_INITCHILD})
        SendMessage(m_hWnd, message, 0, 0);
    quorlog(CWnd::logLine(0), "done!(ret=%d)", 0);
    return 0;
}

// CWnd's window services: checked wrappers of the kit on the object's window,
// the popup notifications and the requests to the frame.
#include "gui/framework/CWnd.h"

#include "gui/framework/CDC.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The framework's one result-name buffer: pending saves share it.
char g_szSaveResultName[256];

WPARAM idAndResult(int id, int result)
{
    return MAKELONG(static_cast<uint16_t>(id), static_cast<uint16_t>(result));
}

// Sends a popup notification to a live owner that has a window; 0/-1.
int notify(CWnd* owner, int message, WPARAM wParam, LPARAM lParam)
{
    if (!CWnd::isValidCWnd(owner) || owner->getHwnd() == HWND_INVALID)
        return -1;
    SendMessage(owner->getHwnd(), message, wParam, lParam);
    return 0;
}

}  // namespace

// ---- handle, styles and tree ----

DWORD CWnd::getWindowStyle()
{
    return m_hWnd == HWND_INVALID ? 0 : GetWindowStyle(m_hWnd);
}

DWORD CWnd::getWindowExStyle()
{
    return m_hWnd == HWND_INVALID ? 0 : GetWindowExStyle(m_hWnd);
}

int CWnd::includeWindowStyle(DWORD bits)
{
    return m_hWnd != HWND_INVALID && IncludeWindowStyle(m_hWnd, bits) ? 1 : 0;
}

int CWnd::excludeWindowStyle(DWORD bits)
{
    return m_hWnd != HWND_INVALID && ExcludeWindowStyle(m_hWnd, bits) ? 1 : 0;
}

int CWnd::includeWindowExStyle(DWORD bits)
{
    return m_hWnd != HWND_INVALID && IncludeWindowExStyle(m_hWnd, bits) ? 1 : 0;
}

int CWnd::excludeWindowExStyle(DWORD bits)
{
    return m_hWnd != HWND_INVALID && ExcludeWindowExStyle(m_hWnd, bits) ? 1 : 0;
}

CWnd* CWnd::getParent()
{
    return m_hWnd == HWND_INVALID ? nullptr : fromHwnd(GetParent(m_hWnd));
}

CWnd* CWnd::getParentPage()
{
    for (CWnd* p = getParent(); p; p = p->getParent())
        if (p->isMainPage())
            return p;
    return nullptr;
}

CWnd* CWnd::getChild(int id)
{
    if (m_hWnd == HWND_INVALID)
        return nullptr;
    for (HWND c = GetNextChild(m_hWnd, 0); c != 0 && c != HWND_INVALID; c = GetNextChild(m_hWnd, c)) {
        CWnd* child = fromHwnd(c);
        if (child && child->getID() == id)
            return child;
    }
    return nullptr;
}

int CWnd::placeChild(CWnd* child, int id, DWORD style, int heightLess)
{
    if (!child)
        return -1;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!child->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top - heightLess, id, this, style,
                             0)) {
        delete child;
        return -1;
    }
    return 0;
}

CWnd* CWnd::getNextChild(CWnd* current)
{
    if (m_hWnd == HWND_INVALID)
        return nullptr;
    HWND after = 0;
    if (current) {
        if (current->m_hWnd == HWND_INVALID)
            return nullptr;
        after = current->m_hWnd;
    }
    for (HWND c = GetNextChild(m_hWnd, after); c != 0 && c != HWND_INVALID; c = GetNextChild(m_hWnd, c)) {
        if (!IsControl(c))
            continue;
        if (CWnd* child = fromHwnd(c))
            return child;
    }
    return nullptr;
}

CWnd* CWnd::getFocusChild()
{
    return m_hWnd == HWND_INVALID ? nullptr : fromHwnd(GetFocusChild(m_hWnd));
}

int CWnd::setFocusChild(CWnd* child)
{
    if (!child || child->m_hWnd == HWND_INVALID)
        return 0;
    SetFocusChild(child->m_hWnd);
    return 1;
}

CWnd* CWnd::getActiveWindow()
{
    return fromHwnd(GetActiveWindow());
}

int CWnd::setActiveWindow(CWnd* wnd)
{
    if (!wnd || wnd->m_hWnd == HWND_INVALID)
        return 0;
    SetActiveWindow(wnd->m_hWnd);
    return 1;
}

// ---- geometry, visibility and painting ----

int CWnd::getClientRect(RECT* rc)
{
    return rc && m_hWnd != HWND_INVALID && GetClientRect(m_hWnd, rc) ? 1 : 0;
}

int CWnd::getWindowRect(RECT* rc)
{
    return rc && m_hWnd != HWND_INVALID && GetWindowRect(m_hWnd, rc) ? 1 : 0;
}

int CWnd::isWindowVisible(int effective)
{
    if (m_hWnd == HWND_INVALID)
        return 0;
    if (effective)
        return IsWindowVisible(m_hWnd) ? 1 : 0;
    return (GetWindowStyle(m_hWnd) & WS_VISIBLE) ? 1 : 0;
}

int CWnd::showWindow(int cmd, int sync)
{
    if (m_hWnd == HWND_INVALID)
        return 0;
    bool show = cmd == SW_SHOW || cmd == SW_SHOWNORMAL;
    if (!show && cmd != SW_HIDE)
        return 0;
    if ((IsWindowVisible(m_hWnd) != 0) == show)
        return 1;
    if (sync)
        return ShowQOCtrlSync(m_hWnd, show ? 1 : 0) ? 1 : 0;
    return ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE) ? 1 : 0;
}

int CWnd::markWindowVisible(int visible)
{
    if (m_hWnd == HWND_INVALID || !IsControl(m_hWnd))
        return 0;
    bool shown = (GetWindowStyle(m_hWnd) & WS_VISIBLE) != 0;
    if (shown == (visible != 0))
        return 0;
    if (visible) {
        IncludeWindowStyle(m_hWnd, WS_VISIBLE);
        return 1;
    }
    ExcludeWindowStyle(m_hWnd, WS_VISIBLE);
    CWnd* parent = getParent();
    if (parent && parent->getFocusChild() == this)
        SetNullFocus(parent->m_hWnd);
    return 1;
}

int CWnd::moveWindow(int x, int y, int w, int h, int repaint)
{
    return m_hWnd != HWND_INVALID && MoveWindow(m_hWnd, x, y, w, h, repaint != 0) ? 1 : 0;
}

int CWnd::enableWindow(int enable)
{
    if (m_hWnd == HWND_INVALID)
        return 0;
    if ((IsWindowEnabled(m_hWnd) != 0) != (enable != 0)) {
        EnableWindow(m_hWnd, enable != 0);
        updateWindow(1);
    }
    return 1;
}

void CWnd::updateWindow(int erase)
{
    if (m_hWnd != HWND_INVALID)
        UpdateWindow(m_hWnd, erase);
}

int CWnd::invalidateRect(const RECT* rc, int erase, int sync)
{
    if (sync)
        InvalidateQOCtrlRectSync(m_hWnd, rc, erase);
    else
        InvalidateRect(m_hWnd, rc, erase);
    return 1;
}

// ---- captions ----

int CWnd::setCaption(const char* text)
{
    if (!text || m_hWnd == HWND_INVALID)
        return -1;
    return SetWindowCaption(m_hWnd, text) ? 0 : -1;
}

int CWnd::getCaption(char* buf, int size)
{
    if (!buf || size < 1)
        return -1;
    buf[0] = '\0';
    if (m_hWnd == HWND_INVALID)
        return -1;
    // The kit's convention: wParam is the buffer size with the terminating zero.
    SendMessage(m_hWnd, MSG_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buf));
    return 0;
}

int CWnd::getCaptionSize()
{
    return m_hWnd == HWND_INVALID ? 0 : SendMessage(m_hWnd, MSG_GETTEXTLENGTH, 0, 0);
}

char* CWnd::dupCaption()
{
    int length = getCaptionSize();
    if (length < 0)
        return nullptr;
    auto* buf = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 4, 1));
    if (buf && getCaption(buf, length + 4) != 0) {
        std::free(buf);
        buf = nullptr;
    }
    return buf;
}

int CWnd::setTitle(const char*)
{
    return -1;
}

int CWnd::getTitle(char* buf, int size)
{
    if (buf && size >= 1)
        buf[0] = '\0';
    return -1;
}

int CWnd::setReadOnly(int, int)
{
    return -1;
}

// ---- colours and font of the window ----

gal_pixel CWnd::getWindowFgColor()
{
    return m_hWnd == HWND_INVALID ? 0 : GetWindowElementColorEx(m_hWnd, FGC_CONTROL_NORMAL);
}

void CWnd::setWindowFgColor(gal_pixel color, int alsoActive, int alsoDisabled)
{
    if (m_hWnd == HWND_INVALID)
        return;
    SetWindowElementColorEx(m_hWnd, FGC_CONTROL_NORMAL, color);
    if (alsoActive)
        SetWindowElementColorEx(m_hWnd, FGC_HILIGHT_NORMAL, color);
    if (alsoDisabled)
        SetWindowElementColorEx(m_hWnd, FGC_CONTROL_DISABLED, color);
}

gal_pixel CWnd::getWindowBkColor()
{
    return m_hWnd == HWND_INVALID ? 0 : GetWindowBkColor(m_hWnd);
}

void CWnd::setWindowBkColor(gal_pixel color, int alsoActive, int alsoDisabled)
{
    if (m_hWnd == HWND_INVALID)
        return;
    SetWindowBkColor(m_hWnd, color);
    if (alsoActive)
        SetWindowElementColorEx(m_hWnd, BKC_HILIGHT_NORMAL, color);
    if (alsoDisabled)
        SetWindowElementColorEx(m_hWnd, BKC_CONTROL_DISABLED, color);
}

PLOGFONT CWnd::getWindowFont()
{
    return m_hWnd == HWND_INVALID ? nullptr : GetWindowFont(m_hWnd);
}

void CWnd::setWindowFont(PLOGFONT font)
{
    if (m_hWnd != HWND_INVALID && font)
        SetWindowFont(m_hWnd, font);
}

// ---- timers ----

int CWnd::setTimer(int id, int period)
{
    return SetTimer(m_hWnd, id, period);
}

int CWnd::killTimer(int id)
{
    return KillTimer(m_hWnd, id);
}

int CWnd::isTimerInstalled(int id)
{
    return m_hWnd != HWND_INVALID && IsTimerInstalled(m_hWnd, id) ? 1 : 0;
}

// ---- messages, from any thread ----

int CWnd::postWndMessage(CWnd* target, int message, WPARAM wParam, LPARAM lParam)
{
    HWND h = target ? target->m_hWnd : HWND_INVALID;
    if (h == HWND_INVALID)
        return -1;
    return PostMessage(h, message, wParam, lParam) == 0 ? 0 : -1;
}

int CWnd::sendWndMessage(CWnd* target, int message, WPARAM wParam, LPARAM lParam)
{
    HWND h = target ? target->m_hWnd : HWND_INVALID;
    if (h == HWND_INVALID)
        return -1;
    return SendMessage(h, message, wParam, lParam);
}

// ---- popups ----

CDialog* CWnd::getModalDialog()
{
    return CDialog::m_pTopModalDlg;
}

int CWnd::closePopupDialog(int id, int result)
{
    CDialog* dialog = getPopupDialog(id);
    if (!dialog)
        return -1;
    CDialog::closeDialog(dialog, result, 1);
    return 0;
}

int CWnd::notifyPopupOpening(CWnd* owner, int id)
{
    return notify(owner, MSG_POPUPOPENING, static_cast<uint16_t>(id), 0);
}

int CWnd::notifyPopupOpened(CWnd* owner, int id)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    return notify(owner, MSG_POPUPOPENED, static_cast<uint16_t>(id), static_cast<LPARAM>(m_hWnd));
}

int CWnd::notifyPopupClosing(CWnd* owner, int id, int result)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    return notify(owner, MSG_POPUPCLOSING, idAndResult(id, result), static_cast<LPARAM>(m_hWnd));
}

int CWnd::notifyPopupClosed(CWnd* owner, int id, int result)
{
    return notify(owner, MSG_POPUPCLOSED, idAndResult(id, result), 0);
}

int CWnd::popInfoDialog(int id, const char* title, const char* text, int buttonSet, int timeout, CWnd* owner,
                        DWORD flags, int clock)
{
    auto* dialog = new (std::nothrow) CInfoDialog(title, text, buttonSet, timeout, owner);
    if (!dialog)
        return -1;
    // A dialog that cannot be shown is no popup: nobody would be told its end.
    if (!dialog->show(id, flags, 0, 0)) {
        delete dialog;
        return -1;
    }
    if (clock) {
        // Hidden and still until its owner sets its state; it goes with the dialog.
        RECT rc;
        dialog->getClientRect(&rc);
        auto* c = new (std::nothrow) CProgressClock(nullptr, 5, 0, 0);
        if (c && !c->createWindow((rc.right - rc.left - 30) / 2, (rc.bottom - rc.top) / 4, 30, 30, 0, dialog,
                                  WS_VISIBLE, 0x20))
            delete c;
    }
    return 0;
}

int CWnd::modalInfoDialog(int id, const char* title, const char* text, int buttonSet, int timeout, CWnd* owner,
                          DWORD flags, int)
{
    auto* dialog = new (std::nothrow) CInfoDialog(title, text, buttonSet, timeout, owner);
    return dialog ? dialog->modal(id, flags, 0, 0) : 0;
}

// ---- requests to the frame and tests ----

int CWnd::gotoPage(int pageId, const void* params, int size, int keepPages, int forceClose, int closeCount)
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame || frame->getHwnd() == HWND_INVALID)
        return -1;
    frame->setGotoParam(pageId, params, size, keepPages, forceClose, closeCount);
    PostMessage(frame->getHwnd(), MSG_GOTOPAGE, 0, 1);
    return 0;
}

int CWnd::saveResult(int saveType, const char* name)
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame || frame->getHwnd() == HWND_INVALID)
        return -1;
    if (name && std::strlen(name) >= sizeof g_szSaveResultName)
        return -1;
    std::snprintf(g_szSaveResultName, sizeof g_szSaveResultName, "%s", name ? name : "");
    PostMessage(frame->getHwnd(), MSG_SAVERESULT, static_cast<WPARAM>(saveType),
                reinterpret_cast<LPARAM>(g_szSaveResultName));
    return 0;
}

int CWnd::saveAsImage(const char* file, int x, int y, int w, int h)
{
    quorlog(CWnd::logLine(0), "start ...");
    CDC dc(this, 0);
    int ret = 0;
    if (!dc.getClientDC())
        ret = 11;
    else if (!dc.saveAsImage(file, x, y, w, h))
        ret = 21;
    quorlog(CWnd::logLine(0), "done!(ret=%d)", ret);
    return ret == 0 ? 1 : 0;
}

int CWnd::sendTestCommand(int command, int port, void* data, int size, CWnd* sender)
{
    return AfxSendTestCommand(command, port, data, size, sender ? sender : this);
}

int CWnd::fwdTestReport(CWnd* target, int type, int port, void* data, int size)
{
    if (!isValidCWnd(target) || (size >= 1 && !data))
        return -1;
    return target->onTestReport(type, port, data, size);
}

int CWnd::recreateChild(int deleteAll)
{
    quorlog(CWnd::logLine(0), "start(bDelAll=%d) ...", deleteAll);
    PostMessage(m_hWnd, MSG_RECREATECHILD, 0, static_cast<LPARAM>(deleteAll));
    return 0;
}

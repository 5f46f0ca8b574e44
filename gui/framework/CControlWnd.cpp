/*
 * Ties a control object to its kit window and gives the wrappers shared helpers for images,
 * captions and messages. A wrapper stores its class name and additional data in its constructor;
 * createWindow() then uses both, so they must be set before it runs. From then on m_hWnd tells
 * whether there is a window, and the caption and message helpers report -1 without one.
 */
#include "gui/framework/CControlWnd.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/Binding.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CControlWnd::CControlWnd(const char* name, int count, const _QUOR_CTRLDATA* table) : CWnd(name)
{
    initControls(1, count, table);
}

CControlWnd::~CControlWnd()
{
    quorlog(CWnd::logLine(-1), "destructing control(ptr=%p, class=%s) ...", static_cast<void*>(this), m_szClassName);
    // The derived part is already gone here, so this runs the destroyWindow() of this class and
    // not an override.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    // A window that refused to go must not reach a freed object.
    if (m_hWnd != HWND_INVALID) {
        SetWindowCplusplusPtr(m_hWnd, nullptr);
        m_hWnd = HWND_INVALID;
    }
}

void CControlWnd::setClassName(const char* name)
{
    // A longer name is cut to 31 characters. Null becomes the empty name, which createWindow()
    // refuses.
    std::snprintf(m_szClassName, sizeof m_szClassName, "%s", name ? name : "");
}

int CControlWnd::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    quorlog(CWnd::logLine(0), "start(x=%d,y=%d,w=%d,h=%d) ...", x, y, w, h);
    // Calling this again replaces the old window, so one object does not own two.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    // Without a parent object the kit is given the desktop, which takes no control.
    HWND parentWnd = parent ? parent->getHwnd() : __mg_hwnd_desktop;
    if (!m_szClassName[0]) {
        // The logged code is not the return value: the log shows 0 for success, 1 for a missing
        // class name and 11 for a kit failure, while the caller gets 1 or 0.
        quorlog(CWnd::logLine(0), "done! (ret=%d)", 1);
        return 0;
    }
    style = fixCreateStyle(style);
    HWND made =
        CreateWindowCplusplusEx(m_szClassName, getName(), style, exStyle, id, x, y, w, h, parentWnd, m_dwAddData, this);
    // The kit binds the object at 2059; a failure after it tells nothing more.
    if (made == HWND_INVALID)
        m_hWnd = HWND_INVALID;
    // Success is judged by m_hWnd, which the binding sets, and not by the returned handle alone.
    if (m_hWnd == HWND_INVALID) {
        quorlog(CWnd::logLine(0), "done! (ret=%d)", 11);
        return 0;
    }
    // This has to follow creation, because a control may keep its read-only state in the window
    // style, as CComboBox does.
    if (parent && parent->isReadOnly())
        setReadOnly(1, 1);
    quorlog(CWnd::logLine(0), "done! (ret=%d)", 0);
    return 1;
}

int CControlWnd::destroyWindow(int)
{
    if (m_hWnd != HWND_INVALID)
        DestroyWindow(m_hWnd);
    return 1;
}

BITMAP* CControlWnd::loadImage(const char* name)
{
    if (!name || !*name)
        return nullptr;
    // The image is registered with this object as owner, which lets a wrapper's destructor free
    // all its images in one call.
    CBitMap* image = CBitMap::LoadBitMap(name, this, -1, -1);
    BITMAP* bmp = *image;
    // A failed load keeps no entry behind for this object.
    if (!bmp)
        CBitMap::UnloadBitMap(image);
    return bmp;
}

int CControlWnd::replaceCaption(const char* text)
{
    if (!text || m_hWnd == HWND_INVALID)
        return -1;
    // Compared on the stack when it fits: a cell written with every report
    // costs no heap call.
    char shortText[256];
    const int length = getCaptionSize();
    if (length < 0)
        return -1;
    bool same;
    // Four bytes are kept spare: a caption of 252 still uses the stack buffer, one of 253 goes to
    // the heap.
    if (length + 4 <= static_cast<int>(sizeof shortText)) {
        if (getCaption(shortText, static_cast<int>(sizeof shortText)) != 0)
            return -1;
        same = std::strcmp(shortText, text) == 0;
    } else {
        char* current = dupCaption();
        if (!current)
            return -1;
        same = std::strcmp(current, text) == 0;
        std::free(current);
    }
    // Equal text returns before the window is touched, so updateCaption() does not repaint for it.
    if (same)
        return 0;
    return SetWindowCaption(m_hWnd, text) ? 1 : -1;
}

int CControlWnd::updateCaption(const char* text, bool queued)
{
    const int changed = replaceCaption(text);
    // Only a result of 1 repaints; both 0 and -1 leave the window alone.
    if (changed == 1 && queued)
        invalidateRect(nullptr, 1, 0);
    else if (changed == 1)
        updateWindow((getWindowExStyle() & WS_EX_TRANSPARENT) ? 0 : 1);
    return changed < 0 ? -1 : 0;
}

int CControlWnd::sendCommandToParent(unsigned int id, unsigned int code, CWnd* sender)
{
    CWnd* parent = getParent();
    if (!parent)
        return -1;
    HWND from = sender ? sender->getHwnd() : HWND_INVALID;
    // Sent, not posted: the parent has handled the command when this returns, and its answer is
    // the result. The id takes the low 16 bits and the code the high ones.
    return sendWndMessage(parent, MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(from));
}

int CControlWnd::queryInt(int message, int* value, bool pointerInWParam)
{
    // The control writes into a local, so *value keeps its old content when the query fails.
    int v = 0;
    const uintptr_t at = reinterpret_cast<uintptr_t>(&v);
    if (sendWndMessage(this, message, pointerInWParam ? at : 0, pointerInWParam ? 0 : at) != 0)
        return -1;
    if (value)
        *value = v;
    return 0;
}

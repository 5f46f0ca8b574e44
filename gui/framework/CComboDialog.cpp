/*
 * Builds the window that drops out of a combo box and decides where and how large it appears.
 * show() settles the size and whether the dialog hangs under the box, and leaves that decision in
 * m_bAttached for onDialogAlign(), which computes the position. The list itself is a kit window
 * made in onCreateChild() and destroyed in onDeleteChild(); it receives the combo box's window
 * handle. Caption, font and measurements come from the combo box where there is one, otherwise
 * from the dialog or the scheme.
 */
#include "gui/framework/CComboDialog.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/scheme/UIScheme.h"

#include <cstring>

namespace {

// Overwritten by each getBoxCaption() call, so a returned pointer shows the caption of the latest
// box asked for.
char g_szBoxCaption[64];

bool hasCombo(CComboBox* combo)
{
    return combo && CWnd::isValidCWnd(combo);
}

}  // namespace

// The caption is needed for the base class before any member exists, which is possible because
// getBoxCaption() is static and works from the argument alone.
CComboDialog::CComboDialog(CComboBox* combo)
    : CDialog(getBoxCaption(combo), 0, nullptr, combo), m_pCombo(hasCombo(combo) ? combo : nullptr)
{
}

CComboDialog::~CComboDialog()
{
    // Destroyed here and not left to the base destructor: once this body ends, virtual calls no
    // longer reach the overrides of this class, onDeleteChild() among them.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
}

const char* CComboDialog::getBoxCaption(CComboBox* combo)
{
    // Cleared first, so a dead box or a caption that cannot be read gives an empty string and not
    // the previous box's text.
    std::memset(g_szBoxCaption, 0, sizeof g_szBoxCaption);
    if (hasCombo(combo))
        combo->getCaption(g_szBoxCaption, sizeof g_szBoxCaption);
    return g_szBoxCaption;
}

int CComboDialog::getListWidth(CComboBox* combo)
{
    if (!hasCombo(combo))
        return g_stUIScheme.dropListWidth;
    RECT rc{0, 0, 0, 0};
    combo->getClientRect(&rc);
    return rc.right - rc.left;
}

int CComboDialog::getListHeight(CComboBox* combo, int withTitle)
{
    int height = 0;
    if (!hasCombo(combo) || combo->getHwnd() == HWND_INVALID ||
        CWnd::sendWndMessage(combo, VCBM_GETDROPLIST_HEIGHT, withTitle ? 1 : 0, reinterpret_cast<LPARAM>(&height)) != 0)
        return 0;
    return height;
}

PLOGFONT CComboDialog::font()
{
    // The box's font comes first, so that caption text and caption height agree with the box; the
    // dialog's own font is the fallback.
    if (m_pCombo)
        if (PLOGFONT f = m_pCombo->getWindowFont())
            return f;
    return getWindowFont();
}

int CComboDialog::onCreateChild()
{
    // Without a combo box no list is made and m_hList stays HWND_INVALID, which the other methods
    // test for.
    if (m_pCombo) {
        setWindowFont(m_pCombo->getWindowFont());
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const VCOMBOLIST_ADDDATA rec{m_pCombo->getHwnd(), nullptr,         PIXEL_lightwhite, 0x0199,
                                     PIXEL_black,         PIXEL_lightwhite};
        m_hList =
            CreateWindowEx("vcombolist", getBoxCaption(m_pCombo), WS_VISIBLE | WS_TABSTOP | VCLS_TITLE, 0, 101, rc.left,
                           rc.top, rc.right - rc.left, rc.bottom - rc.top, m_hWnd, reinterpret_cast<DWORD_PTR>(&rec));
    }
    return CDialog::onCreateChild();
}

int CComboDialog::onDeleteChild(int deleteAll)
{
    if (m_hList != HWND_INVALID)
        DestroyWindow(m_hList);
    // Resetting the handle keeps a second call from destroying the list twice and stops
    // onKeyDown() from posting to a dead window.
    m_hList = HWND_INVALID;
    return CDialog::onDeleteChild(deleteAll);
}

void CComboDialog::onKillFocus()
{
    endDialog(0, 0);
    CDialog::onKillFocus();
}

int CComboDialog::onKeyDown(int scancode, unsigned int keyFlags)
{
    // With Shift held the arrow keys do not page. The base class sees the key in either case.
    if (!(keyFlags & (KS_LEFTSHIFT | KS_RIGHTSHIFT)) && m_hList != HWND_INVALID) {
        if (scancode == SCANCODE_CURSORBLOCKLEFT)
            PostMessage(m_hList, VCLM_PREVPAGE, 0, 0);
        else if (scancode == SCANCODE_CURSORBLOCKRIGHT)
            PostMessage(m_hList, VCLM_NEXTPAGE, 0, 0);
    }
    return CDialog::onKeyDown(scancode, keyFlags);
}

int CComboDialog::show(int id, DWORD flags, int w, int h)
{
    m_bAttached = 0;
    // A caller that gives a size, or flags that imply one, gets the plain dialog behaviour;
    // m_bAttached is already 0 by then.
    if ((flags & SHOW_SIZEMASK) || (w > 0 && h > 0))
        return CDialog::show(id, flags, w, h);
    if (flags & SHOW_NOCAPTION) {
        RECT range{g_stUIScheme.rcScreen[0], g_stUIScheme.rcScreen[1], g_stUIScheme.rcScreen[2],
                   g_stUIScheme.rcScreen[3]};
        if (CMainFrame* frame = AfxGetMainFrame())
            frame->getDialogShowRange(&range.left, &range.top, &range.right, &range.bottom);
        int top = range.top;
        if (m_pCombo) {
            RECT rc{0, 0, 0, 0};
            m_pCombo->getClientRect(&rc);
            int x = 0;
            // The box's lower edge is converted to screen coordinates so that it can be compared
            // with the permitted range.
            top = rc.bottom;
            ClientToScreen(m_pCombo->getHwnd(), &x, &top);
        }
        // With the range ending at 480, the box's lower edge at 400 and a frame width of 2, there
        // is room for 80 + 4 = 84. A list of 84 still fits; one of 85 loses the no-caption flag
        // and is shown as a captioned dialog in the scheme's size.
        if (range.bottom - top + 2 * g_stUIScheme.thickFrameWidth < getListHeight(m_pCombo, 1))
            flags &= ~SHOW_NOCAPTION;
    }
    if (flags & SHOW_NOCAPTION) {
        m_bAttached = m_pCombo ? 1 : 0;
        w = getListWidth(m_pCombo);
        h = getListHeight(m_pCombo, 1);
    } else {
        w = g_stUIScheme.dropListWidth;
        h = g_stUIScheme.dropListHeight;
    }
    return CDialog::show(id, flags, w, h);
}

int CComboDialog::onDialogAlign(const RECT* area, int w, int h, RECT* out)
{
    if (!m_bAttached || !m_pCombo)
        return CDialog::onDialogAlign(area, w, h, out);
    RECT rc{0, 0, 0, 0};
    m_pCombo->getClientRect(&rc);
    int left = rc.left, top = rc.bottom;
    ClientToScreen(m_pCombo->getHwnd(), &left, &top);
    int border = 0;
    getBorderWidth(&border, nullptr, nullptr, nullptr, nullptr);
    // The border lies outside the list, so the dialog starts that much further left to bring the
    // list in line with the box: a box at 50 with a border of 1 puts the dialog at 49.
    left -= border;
    if (out)
        *out = RECT{left, top, left + w, top + h};
    return 1;
}

int CComboDialog::onCaptionDraw(HDC hdc, const RECT* rc)
{
    const char* text = GetWindowCaption(m_hWnd);
    if (!hdc || !rc || !text)
        return 0;
    SetBkMode(hdc, BM_TRANSPARENT);
    SetTextColor(hdc, PIXEL_black);
    if (PLOGFONT f = font())
        SelectFont(hdc, f);
    // DrawText gets a copy, since the caller's rectangle is const.
    RECT box = *rc;
    DrawText(hdc, text, -1, &box, DT_SINGLELINE | DT_VCENTER);
    return 0;
}

gal_pixel CComboDialog::getBorderColor()
{
    return PIXEL_black;
}

gal_pixel CComboDialog::getCaptionColor()
{
    return PIXEL_lightwhite;
}

gal_pixel CComboDialog::getBottomColor()
{
    return PIXEL_lightwhite;
}

int CComboDialog::getBorderWidth(int* left, int* top, int* right, int* bottom, int* border)
{
    // Top and border are fetched into locals because the calculation needs both, even when the
    // caller passes null for them.
    int b = 0, t = 0;
    CDialog::getBorderWidth(left, &t, right, bottom, &b);
    if (border)
        *border = b;
    // A caption is as high as the dialog's font.
    if (top) {
        // A top no larger than the border means there is no caption, and it is kept. Otherwise a
        // border of 1 and a font size of 16 give 17, whatever the base class reported.
        PLOGFONT f = font();
        *top = t > b && f ? b + f->size : t;
    }
    return 1;
}

// CDialog: showing and placing, the frame drawing, ending, and the modal loop.
#include "gui/framework/CDialog.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <initializer_list>

CDialog* CDialog::m_pTopModalDlg = nullptr;

namespace {

bool frameHoldsDialog()
{
    CMainFrame* frame = AfxGetMainFrame();
    CPopwndStack* stack = frame ? frame->getPageStack(0) : nullptr;
    return stack && stack->getDialogNumber() > 0;
}

DWORD frameStyle(DWORD flags)
{
    switch (flags & CDialog::SHOW_FRAMEMASK) {
    case CDialog::SHOW_FRAMENONE: return 0;
    case CDialog::SHOW_FRAMETHIN: return WS_THINFRAME;
    case CDialog::SHOW_FRAMETHICK: return WS_THICKFRAME;
    default: return WS_BORDER;
    }
}

void fill(HDC hdc, gal_pixel colour, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    SetBrushColor(hdc, colour);
    FillBox(hdc, x, y, w, h);
}

// One axis of onDialogAlign: the area's extent, moved to the size where it fits.
void alignAxis(int* lo, int* hi, int size, int placement)
{
    if (placement < 0) {
        if (*lo + size <= *hi)
            *hi = *lo + size;
    } else if (placement > 0) {
        if (*hi - size >= *lo)
            *lo = *hi - size;
    } else if (*hi - *lo > size) {
        *lo += (*hi - *lo - size) / 2;
        *hi = *lo + size;
    }
}

}  // namespace

CDialog::CDialog(const char* name, int count, const _QUOR_CTRLDATA* table, CWnd* owner)
    : CMainWindow(name, count, table), m_pOwner(isValidCWnd(owner) ? owner : nullptr)
{
}

CDialog::~CDialog()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    // A dialog that never got its window leaves no link behind either.
    leaveModalChain();
}

// ---- look ----

void CDialog::getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getCapFgColors(normal, active, disabled);
    if (normal)
        *normal = g_stUIScheme.dlgCapFgColor;
}

void CDialog::getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getCapBkColors(normal, active, disabled);
    if (normal)
        *normal = g_stUIScheme.dlgCapBkColor;
}

void CDialog::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = PIXEL_black;
    if (active)
        *active = PIXEL_blue;
}

void CDialog::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    for (gal_pixel* p : {normal, active, disabled})
        if (p)
            *p = PIXEL_lightwhite;
}

gal_pixel CDialog::getBorderColor()
{
    return PIXEL_darkgray;
}

gal_pixel CDialog::getCaptionColor()
{
    if (!m_bShown)
        return PIXEL_green;
    switch (m_dwShowFlags & SHOW_CAPCOLORMASK) {
    case SHOW_CAPRED: return PIXEL_red;
    case SHOW_CAPYELLOW: return PIXEL_yellow;
    default: return PIXEL_green;
    }
}

gal_pixel CDialog::getBottomColor()
{
    return PIXEL_darkgray;
}

// ---- size and place ----

int CDialog::getBorderWidth(int* left, int* top, int* right, int* bottom, int* border)
{
    for (int* p : {left, top, right, bottom, border})
        if (p)
            *p = 0;
    int b = 0;
    if (m_dwCreateStyle & WS_THICKFRAME)
        b = g_stUIScheme.thickFrameWidth;
    else if (m_dwCreateStyle & WS_BORDER)
        b = g_stUIScheme.borderWidth;
    int caption = (m_dwCreateStyle & WS_CAPTION) ? g_stUIScheme.captionHeight : 0;
    for (int* p : {left, right, bottom, border})
        if (p)
            *p = b;
    if (top)
        *top = b + caption;
    return 1;
}

int CDialog::getAddBottomHeight(int* height)
{
    if (height)
        *height = 0;
    return 1;
}

int CDialog::calcShowRect(int w, int h, RECT* out)
{
    int cw = g_stUIScheme.dlgMediumW, ch = g_stUIScheme.dlgMediumH;
    switch (m_dwShowFlags & SHOW_SIZEMASK) {
    case 0x10:
        cw = g_stUIScheme.dlgLargeW;
        ch = g_stUIScheme.dlgLargeH;
        break;
    case 0x20: break;
    case 0x30:
        cw = g_stUIScheme.dlgSmallW;
        ch = g_stUIScheme.dlgSmallH;
        break;
    default:
        if (w > 0)
            cw = w;
        if (h > 0)
            ch = h;
        break;
    }
    RECT area{g_stUIScheme.rcScreen[0], g_stUIScheme.rcScreen[1], g_stUIScheme.rcScreen[2], g_stUIScheme.rcScreen[3]};
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->getDialogShowRange(&area.left, &area.top, &area.right, &area.bottom);
    int left = 0, top = 0, right = 0, bottom = 0, extra = 0;
    getBorderWidth(&left, &top, &right, &bottom, nullptr);
    getAddBottomHeight(&extra);
    RECT placed{0, 0, 0, 0};
    onDialogAlign(&area, left + cw + right, top + ch + bottom + extra, &placed);
    if (out)
        *out = placed;
    return 1;
}

int CDialog::onDialogAlign(const RECT* area, int w, int h, RECT* out)
{
    if (!area || w < 1 || h < 1)
        return 0;
    RECT rc = *area;
    const DWORD hAlign = m_dwShowFlags & SHOW_HALIGNMASK, vAlign = m_dwShowFlags & SHOW_VALIGNMASK;
    alignAxis(&rc.left, &rc.right, w, hAlign == SHOW_LEFT ? -1 : hAlign == SHOW_RIGHT ? 1 : 0);
    alignAxis(&rc.top, &rc.bottom, h, vAlign == SHOW_TOP ? -1 : vAlign == SHOW_BOTTOM ? 1 : 0);
    if (out)
        *out = rc;
    return 1;
}

int CDialog::onSizeChanged(const RECT* window, RECT* client)
{
    if (!window || !client)
        return 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    getBorderWidth(&left, &top, &right, &bottom, nullptr);
    *client = RECT{window->left + left, window->top + top, window->right - right, window->bottom - bottom};
    return 1;
}

// ---- frame drawing ----

int CDialog::onNcPaint()
{
    HDC hdc = GetDC(m_hWnd);
    if (!hdc)
        return 0;
    RECT wr{0, 0, 0, 0};
    GetWindowRect(m_hWnd, &wr);
    const int W = wr.right - wr.left, H = wr.bottom - wr.top;
    int b = 0, top = 0, bottom = 0;
    getBorderWidth(nullptr, &top, nullptr, &bottom, &b);
    const int caption = top - b, strip = bottom - b;
    const gal_pixel border = getBorderColor();
    fill(hdc, border, 0, 0, W, b);
    fill(hdc, border, W - b, b, b, H - 2 * b);
    fill(hdc, border, 0, H - b, W, b);
    fill(hdc, border, 0, b, b, H - 2 * b);
    if (caption > 0) {
        fill(hdc, getCaptionColor(), b, b, W - 2 * b, caption);
        const char* text = GetWindowCaption(m_hWnd);
        if (text && *text) {
            RECT rc{b + caption, b, W - b - caption, b + caption};
            onCaptionDraw(hdc, &rc);
        }
    }
    if (strip > 0)
        fill(hdc, getBottomColor(), b, H - b - strip, W - 2 * b, strip);
    ReleaseDC(hdc);
    return 0;
}

int CDialog::onCaptionDraw(HDC hdc, const RECT* rc)
{
    const char* text = GetWindowCaption(m_hWnd);
    if (!hdc || !rc || !text)
        return 0;
    SetBkMode(hdc, BM_TRANSPARENT);
    SetTextColor(hdc, PIXEL_lightwhite);
    if (PLOGFONT font = g_stUIScheme.fonts[3])
        SelectFont(hdc, font);
    RECT box = *rc;
    DrawText(hdc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return 0;
}

int CDialog::onNcLButtonDown(unsigned int, int, int)
{
    return 0;
}

int CDialog::onNcLButtonUp(unsigned int, int, int)
{
    return 0;
}

int CDialog::canHandleMiscMsg(int message)
{
    switch (message) {
    case MSG_NCPAINT:
    case MSG_NCACTIVATE:
    case MSG_SIZECHANGED:
    case MSG_NCLBUTTONDOWN:
    case MSG_NCLBUTTONUP: return 1;
    default: return 0;
    }
}

int CDialog::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MSG_NCPAINT:
    case MSG_NCACTIVATE: return onNcPaint();
    case MSG_SIZECHANGED: return onSizeChanged(reinterpret_cast<const RECT*>(wParam), reinterpret_cast<RECT*>(lParam));
    case MSG_NCLBUTTONDOWN: return onNcLButtonDown(static_cast<unsigned>(wParam), LOSWORD(lParam), HISWORD(lParam));
    case MSG_NCLBUTTONUP: return onNcLButtonUp(static_cast<unsigned>(wParam), LOSWORD(lParam), HISWORD(lParam));
    default: return -1;
    }
}

// ---- keys and closing ----

int CDialog::onKeyDown(int scancode, unsigned int keyFlags)
{
    int rc = CMainWindow::onKeyDown(scancode, keyFlags);
    if (scancode == SCANCODE_ESCAPE)
        onEscPressed();
    return rc;
}

int CDialog::onEscPressed()
{
    return endDialog(0, 0);
}

int CDialog::onClose()
{
    endDialog(0, 0);
    return 0;
}

int CDialog::endDialog(int result, int sync)
{
    m_bEnded = 1;
    m_bSyncEnd = sync ? 1 : 0;
    m_iResult = result;
    if (m_bModal)
        return 1;
    CMainFrame* frame = AfxGetMainFrame();
    if (frame && frame->getHwnd() != HWND_INVALID) {
        LPARAM self = static_cast<LPARAM>(m_hWnd);
        if (m_bSyncEnd)
            SendMessage(frame->getHwnd(), MSG_DELETEPOPDIALOG, 0, self);
        else
            PostMessage(frame->getHwnd(), MSG_DELETEPOPDIALOG, 0, self);
    }
    return 1;
}

int CDialog::closeDialog(CDialog* dialog, int result, int sync)
{
    if (dialog)
        dialog->endDialog(result, sync);
    return 0;
}

// ---- window ----

int CDialog::show(int id, DWORD flags, int w, int h)
{
    DWORD style = frameStyle(flags);
    if (!(flags & SHOW_HIDDEN))
        style |= WS_VISIBLE;
    if (!(flags & SHOW_NOCAPTION))
        style |= WS_CAPTION;
    m_dwCreateStyle = style;
    m_bShown = 1;
    m_dwShowFlags = flags;
    RECT rc{0, 0, 0, 0};
    calcShowRect(w, h, &rc);
    return createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, nullptr, style, WS_EX_TOOLWINDOW);
}

int CDialog::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    quorlog(CWnd::logLine(0), "start ...");
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    CMainFrame* frame = AfxGetMainFrame();
    if (!m_bModal && (!frame || !frame->isAblePopDialog())) {
        destroyWindow(0);
        quorlog(CWnd::logLine(0), "done! (ret=%d)", 11);
        return 0;
    }
    notifyPopupOpening(m_pOwner, id);
    if (m_bModal)
        updateDlg_InfoMark(1, frameHoldsDialog());
    else
        updateDlg_InfoMark(m_pTopModalDlg != nullptr, 1);
    m_dwCreateStyle = style;
    if (!CMainWindow::createWindow(x, y, w, h, id, parent, style, exStyle)) {
        destroyWindow(0);
        quorlog(CWnd::logLine(0), "done! (ret=%d)", 21);
        return 0;
    }
    if (m_bModal) {
        m_pPrevModal = m_pTopModalDlg;
        m_pTopModalDlg = this;
    } else if (frame && IsMainWindow(m_hWnd)) {
        SendMessage(frame->getHwnd(), MSG_ADDDIALOGTOSTACK, 0, static_cast<LPARAM>(m_hWnd));
    }
    notifyPopupOpened(m_pOwner, id);
    quorlog(CWnd::logLine(0), "done! (ret=%d)", 0);
    return 1;
}

bool CDialog::inModalChain() const
{
    for (const CDialog* d = m_pTopModalDlg; d; d = d->m_pPrevModal)
        if (d == this)
            return true;
    return false;
}

void CDialog::leaveModalChain()
{
    // Unlinked wherever it is, so a dialog ended out of order leaves no
    // pointer to itself in the chain.
    if (!inModalChain())
        return;
    CDialog** link = &m_pTopModalDlg;
    while (*link != this)
        link = &(*link)->m_pPrevModal;
    *link = m_pPrevModal;
    m_pPrevModal = nullptr;
}

int CDialog::destroyWindow(int)
{
    const int id = getID();
    RECT visible{0, 0, 0, 0};
    bool wasVisible = false;
    if (m_hWnd != HWND_INVALID && IsMainWindow(m_hWnd) && IsWindowVisible(m_hWnd))
        wasVisible = GetWindowRect(m_hWnd, &visible) != FALSE;
    if (id > 0)
        notifyPopupClosing(m_pOwner, id, m_iResult);
    CMainFrame* frame = AfxGetMainFrame();
    if (m_bModal)
        leaveModalChain();
    else if (frame && m_hWnd != HWND_INVALID && IsMainWindow(m_hWnd))
        SendMessage(frame->getHwnd(), MSG_DELDIALOGFROMSTACK, 0, static_cast<LPARAM>(m_hWnd));
    int rc = CMainWindow::destroyWindow(0);
    updateDlg_InfoMark(m_pTopModalDlg != nullptr, frameHoldsDialog());
    if (wasVisible && frame && frame->getHwnd() != HWND_INVALID) {
        ScreenToClient(frame->getHwnd(), &visible.left, &visible.top);
        ScreenToClient(frame->getHwnd(), &visible.right, &visible.bottom);
        frame->invalidateRect(&visible, 1, 0);
    }
    if (id > 0) {
        CWnd* told = isValidCWnd(m_pOwner) ? m_pOwner : frame;
        notifyPopupClosed(told, id, m_iResult);
    }
    return rc;
}

// ---- the modal loop ----

int CDialog::modal(int id, DWORD flags, int w, int h)
{
    m_bEnded = 0;
    m_iResult = 0;
    m_bModal = 1;
    CMainFrame* frame = AfxGetMainFrame();
    // Without a window (or a frame to run the steps) nothing could end the loop.
    if (!frame || !show(id, flags, w, h)) {
        delete this;
        return 0;
    }
    while (!m_bEnded) {
        onModalLoopStep();
        if (m_bEnded)
            break;
        if (frame->isShuttingDown() && !isExitSaveDialog())
            break;
        // A frame whose window has gone runs no more steps.
        if (frame->getHwnd() == HWND_INVALID)
            break;
        frame->execStep(nullptr);
    }
    int result = m_iResult;
    delete this;
    // The screen under the dialog is repainted at once.
    if (CMainFrame* f = AfxGetMainFrame())
        f->execStep(nullptr);
    return result;
}

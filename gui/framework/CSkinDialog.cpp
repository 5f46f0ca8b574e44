#include "gui/framework/CSkinDialog.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <new>

namespace {

void fill(HDC hdc, int x, int y, int w, int h)
{
    if (w > 0 && h > 0)
        FillBox(hdc, x, y, w, h);
}

// The button record's own image: the first text of its extra data.
const char* ownImage(const _QUOR_CTRLDATA& rec)
{
    const auto* data = static_cast<const _QUORCTRL_BUTTONDATA*>(rec.pExtraData);
    return data && data->szImage && *data->szImage ? data->szImage : nullptr;
}

}  // namespace

CSkinDialog::CSkinDialog(const char* name, int buttonCount, const _QUOR_CTRLDATA* buttons, int count,
                         const _QUOR_CTRLDATA* table, CWnd* owner)
    : CDialog(name, count, table, owner)
{
    quorlog(CWnd::logLine(0), "start(numButton=%d, ptrButton=%p) ...", buttonCount, static_cast<const void*>(buttons));
    if (buttonCount >= 1 && buttons) {
        m_pButtons = new (std::nothrow) _QUOR_CTRLDATA[buttonCount]();
        if (m_pButtons) {
            m_numButton = buttonCount;
            for (int i = 0; i < buttonCount; ++i)
                initQuorCtrlData(&m_pButtons[i], &buttons[i]);
        }
    }
    quorlog(CWnd::logLine(0), "done!(ret=%d)", m_pButtons ? 0 : buttonCount >= 1 ? 11 : 0);
}

CSkinDialog::~CSkinDialog()
{
    quorlog(CWnd::logLine(0), "start ...");
    if (m_hWnd != HWND_INVALID)
        CDialog::destroyWindow(0);
    for (int i = 0; i < m_numButton; ++i)
        freeQuorCtrlData(&m_pButtons[i]);
    delete[] m_pButtons;
    CBitMap::UnloadAllBitMaps(this);
    quorlog(CWnd::logLine(0), "done!");
}

// ---- geometry ----

int CSkinDialog::getBorderWidth(int* left, int* top, int* right, int* bottom, int* border)
{
    // The dialog's border on every side; the top holds the skin's caption.
    int b = 0;
    CDialog::getBorderWidth(left, nullptr, right, bottom, &b);
    if (border)
        *border = b;
    if (top)
        *top = b + ((getCreateStyle() & WS_CAPTION) ? g_stUIScheme.skinDlgCaptionHeight : 0);
    return 1;
}

int CSkinDialog::getAddBottomHeight(int* height)
{
    if (height)
        *height = m_numButton >= 1 || (getCreateStyle() & WS_CAPTION) ? g_stUIScheme.skinDlgBottomHeight : 0;
    return 1;
}

int CSkinDialog::getClientRect(RECT* rc)
{
    const int result = CWnd::getClientRect(rc);
    int strip = 0;
    getAddBottomHeight(&strip);
    if (result)
        rc->bottom -= strip;
    return result;
}

// ---- bottom buttons ----

int CSkinDialog::onCreateSpecs()
{
    if (m_numButton < 1)
        return 0;
    const int n = m_numButton, M = g_stUIScheme.skinDlgBottomHeight, W = g_stUIScheme.skinDlgButtonWidth,
              H = g_stUIScheme.skinDlgButtonHeight;
    RECT r{0, 0, 0, 0};
    CWnd::getClientRect(&r);
    const RECT strip{r.left + M, r.bottom - 1 - M, r.right - 1 - M, r.bottom};
    const int stripWidth = strip.right - strip.left;
    const int gap = n * W <= stripWidth ? (stripWidth - n * W) / (n + 1) : 0;
    const int offset = (M - H) / 2;
    for (int i = 0; i < n; ++i) {
        _QUOR_CTRLDATA& rec = m_pButtons[i];
        rec.x = strip.left + gap + (W + gap) * i;
        rec.y = strip.top + offset;
        rec.w = W;
        rec.h = H;
    }
    for (int i = 0; i < n; ++i) {
        const _QUOR_CTRLDATA& rec = m_pButtons[i];
        const char* own = ownImage(rec);
        const char* image = own ? own : getBottomButtonIconName(rec.id);
        auto* button = new CPushButton(rec.szCaption, image);
        // Three state frames in the bottom-button images.
        if (!button->createWindow(rec.x, rec.y, rec.w, rec.h, rec.id, this, rec.dwStyle | 0x0002,
                                  image && *image ? WS_EX_TRANSPARENT : 0))
            delete button;  // no window: no child that would go with the dialog
    }
    return 0;
}

const char* CSkinDialog::getBottomButtonIconName(int)
{
    return g_stUIScheme.skinDlgButtonImage;
}

// ---- painting ----

int CSkinDialog::canHandleMiscMsg(int message)
{
    return message == MSG_ERASEBKGND ? 1 : CDialog::canHandleMiscMsg(message);
}

int CSkinDialog::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_ERASEBKGND)
        return onEraseBkGnd(static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    return CDialog::onMiscMsg(message, wParam, lParam);
}

int CSkinDialog::onNcPaint()
{
    HDC hdc = GetDC(m_hWnd);
    if (!hdc)
        return 0;
    RECT wr{0, 0, 0, 0};
    GetWindowRect(m_hWnd, &wr);
    const int w = wr.right - wr.left, h = wr.bottom - wr.top;
    int B = 0, T = 0, A = 0;
    getBorderWidth(nullptr, &T, nullptr, nullptr, &B);
    getAddBottomHeight(&A);
    const int K = T - B, BK = B + K, BA = B + A;
    SetBrushColor(hdc, getBorderColor());
    if (K > 0) {
        fill(hdc, 0, 0, BK, BK);
        fill(hdc, w - 1 - BK, 0, BK, BK);
    }
    fill(hdc, BK, 0, w - 2 * BK, B);
    fill(hdc, w - 1 - B, BK, B, h - BK - BA);
    if (A > 0) {
        fill(hdc, 0, h - 1 - BA, BA, BA);
        fill(hdc, w - 1 - BA, h - 1 - BA, BA, BA);
        SetBrushColor(hdc, getBottomColor());
        fill(hdc, B, h - 1 - BA, A, A);
        fill(hdc, w - 1 - BA, h - 1 - BA, A, A);
        SetBrushColor(hdc, getBorderColor());
    }
    fill(hdc, BA, h - 1 - B, w - 2 * BA, B);
    fill(hdc, 0, BK, B, h - BK - BA);
    SetBrushColor(hdc, getCaptionColor());
    if (K > 0) {
        fill(hdc, B, B, K, K);
        fill(hdc, w - 1 - BK, B, K, K);
    }
    fill(hdc, BK, B, w - 2 * BK, K);
    const char* caption = GetWindowCaption(m_hWnd);
    if (caption && *caption) {
        const RECT rc{BK, B, w - BK, BK};
        onCaptionDraw(hdc, &rc);
    }
    ReleaseDC(hdc);
    return 0;
}

int CSkinDialog::onCaptionDraw(HDC hdc, const RECT* rc)
{
    const char* text = GetWindowCaption(m_hWnd);
    if (!hdc || !rc || !text)
        return 0;
    const DWORD colour = getShowFlags() & SHOW_CAPCOLORMASK;
    SetTextColor(hdc, colour == SHOW_CAPRED || colour == SHOW_CAPYELLOW ? PIXEL_black : PIXEL_lightwhite);
    SetBkMode(hdc, BM_TRANSPARENT);
    if (PLOGFONT font = g_stUIScheme.skinDlgCaptionFont)
        SelectFont(hdc, font);
    RECT box = *rc;
    DrawTextEx2(hdc, text, -1, &box, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE, nullptr);
    return 0;
}

int CSkinDialog::onEraseBkGnd(HDC hdc, const RECT* area)
{
    HDC dc = hdc ? hdc : GetClientDC(m_hWnd);
    if (!dc)
        return 0;
    if (area)
        ClipRectIntersect(dc, area);
    RECT r{0, 0, 0, 0};
    CWnd::getClientRect(&r);
    int A = 0;
    getAddBottomHeight(&A);
    const int w = r.right - r.left;
    SetBrushColor(dc, getWindowBkColor());
    fill(dc, r.left, r.top, w, r.bottom - r.top - A);
    if (A > 0) {
        SetBrushColor(dc, getBottomColor());
        fill(dc, r.left, r.bottom - 1 - A, A, A);
        fill(dc, r.right - 1 - A, r.bottom - 1 - A, A, A);
        fill(dc, r.left + A, r.bottom - 1 - A, w - 2 * A, A);
    }
    if (!hdc)
        ReleaseDC(dc);
    return 0;
}

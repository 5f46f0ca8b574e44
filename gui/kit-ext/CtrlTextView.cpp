// "quortextview": pages made again whenever the caption or the text area
// changed, laid out at every paint, and the page spin box kept in line.
#include "gui/kit-ext/CtrlTextView.h"

#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <initializer_list>
#include <new>
#include <string>
#include <vector>

using namespace ownctrl;

namespace {

const char kDefaultSpinCaption[] = "Page %d of %d";

struct VTEXTVIEWDATA {
    BITMAP* image = nullptr;
    int margin = 0;
    std::string spinCaption = kDefaultSpinCaption;
    int spinStyle = VHSS_INDEXCOUNT;
    int spinWidth = 0;
    int spinHeight = 0;
    bool laidOut = false;
    std::string laidOutCaption;
    RECT text{0, 0, 0, 0};
    RECT spin{0, 0, 0, 0};
    int pageCount = 0;
    int current = 0;
    std::vector<std::string> pages;  // each page's lines joined with "\n"
    HWND spinBox = HWND_INVALID;
};

VTEXTVIEWDATA* dataOf(HWND hWnd)
{
    return reinterpret_cast<VTEXTVIEWDATA*>(GetWindowAdditionalData2(hWnd));
}

bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Bytes of the UTF-8 character that starts the text.
int firstCharBytes(const char* text, int len)
{
    int n = 1;
    while (n < len && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// The caption cut into lines at '\r' and '\n' (empty lines vanish), each
// line cut by characters at the text width, the lines put on pages of the
// text area's height; a page holds at least one line.
void makePages(HDC dc, VTEXTVIEWDATA& d, const std::string& caption)
{
    d.pages.clear();
    const int width = d.text.right - d.text.left, height = d.text.bottom - d.text.top;
    const int lineHeight = GetFontHeight(dc);
    std::string page;
    int pageHeight = 0;
    size_t start = 0;
    while (start < caption.size()) {
        size_t end = caption.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = caption.size();
        const char* rest = caption.data() + start;
        int left = static_cast<int>(end - start);
        while (left > 0) {
            int fit = GetTextExtentPoint(dc, rest, left, width, nullptr, nullptr, nullptr, nullptr);
            if (fit < 1)
                fit = firstCharBytes(rest, left);
            if (!page.empty() && pageHeight + lineHeight > height) {
                d.pages.push_back(page);
                page.clear();
                pageHeight = 0;
            }
            if (!page.empty())
                page += '\n';
            page.append(rest, static_cast<size_t>(fit));
            pageHeight += lineHeight;
            rest += fit;
            left -= fit;
        }
        start = end + 1;
    }
    if (!page.empty())
        d.pages.push_back(page);
    d.laidOutCaption = caption;
    d.laidOut = true;
}

// The spin box under the text, made once, moved with the view and set to
// the page count and the current page.
void syncSpinBox(HWND hWnd, VTEXTVIEWDATA& d)
{
    const RECT& s = d.spin;
    if (!IsWindow(d.spinBox)) {
        d.spinBox = CreateWindowEx("vhspinbox", d.spinCaption.c_str(),
                                   static_cast<DWORD>(d.spinStyle) | WS_VISIBLE | WS_TABSTOP, 0,
                                   QUORTEXTVIEW_SPINBOX_ID, s.left, s.top, s.right - s.left, s.bottom - s.top, hWnd, 0);
        if (d.spinBox == HWND_INVALID)
            return;
        SetWindowFont(d.spinBox, GetWindowFont(hWnd));
        SetWindowBkColor(d.spinBox, GetWindowBkColor(hWnd));
        for (int item :
             {BKC_CONTROL_DISABLED, BKC_HILIGHT_NORMAL, FGC_CONTROL_NORMAL, FGC_CONTROL_DISABLED, FGC_HILIGHT_NORMAL})
            SetWindowElementColorEx(d.spinBox, item, GetWindowElementColorEx(hWnd, item));
    } else {
        RECT now{0, 0, 0, 0};
        GetWindowRect(d.spinBox, &now);
        if (!sameRect(now, s))
            MoveWindow(d.spinBox, s.left, s.top, s.right - s.left, s.bottom - s.top, TRUE);
    }
    int value = 0;
    SendMessage(d.spinBox, VHSM_GETSIZE, reinterpret_cast<WPARAM>(&value), 0);
    if (value != d.pageCount)
        SendMessage(d.spinBox, VHSM_SETSIZE, static_cast<WPARAM>(d.pageCount), 0);
    SendMessage(d.spinBox, VHSM_GETACTIVE, reinterpret_cast<WPARAM>(&value), 0);
    if (value != d.current)
        SendMessage(d.spinBox, VHSM_SETACTIVE, static_cast<WPARAM>(d.current), 0);
}

void layout(HWND hWnd, HDC dc, VTEXTVIEWDATA& d)
{
    const RECT client = clientOf(hWnd);
    const int W = client.right, H = client.bottom;
    const int sw = d.spinWidth > 0 ? d.spinWidth : W, sh = d.spinHeight > 0 ? d.spinHeight : 30;
    const int m = d.margin > 0 ? d.margin : 0;
    const RECT text{m, m, W - m, H - sh};
    d.spin = RECT{(W - sw) / 2, H - sh, W - (W - sw) / 2, H};
    const char* caption = GetWindowCaption(hWnd);
    const std::string now = caption ? caption : "";
    if (!d.laidOut || now != d.laidOutCaption || !sameRect(text, d.text)) {
        d.text = text;
        makePages(dc, d, now);
    }
    d.pageCount = d.pages.empty() ? 1 : static_cast<int>(d.pages.size());
    if (d.current > d.pageCount - 1)
        d.current = d.pageCount - 1;
    if (d.current < 0)
        d.current = 0;
    syncSpinBox(hWnd, d);
}

void paint(HWND hWnd, WPARAM wParam, VTEXTVIEWDATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    if (!dc)
        return;
    layout(hWnd, dc, d);
    paintBackground(hWnd, dc, d.image);
    if (d.current >= static_cast<int>(d.pages.size()))
        return;
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, GetVCtrlFgColor(hWnd, 0));
    const int lineHeight = GetFontHeight(dc);
    const std::string& page = d.pages[static_cast<size_t>(d.current)];
    size_t start = 0;
    for (int k = 0; start <= page.size(); ++k) {
        size_t end = page.find('\n', start);
        if (end == std::string::npos)
            end = page.size();
        TextOutLen(dc, d.text.left, d.text.top + k * lineHeight, page.data() + start, static_cast<int>(end - start));
        start = end + 1;
    }
}

bool create(HWND hWnd)
{
    auto* d = new (std::nothrow) VTEXTVIEWDATA;
    if (!d)
        return false;
    if (auto* data = reinterpret_cast<const QUORTEXTVIEW_CREATEDATA*>(GetWindowAdditionalData(hWnd))) {
        d->image = data->image;
        d->margin = data->margin;
        if (data->spinCaption)
            d->spinCaption = data->spinCaption;
        if (data->spinStyle != 0)
            d->spinStyle = data->spinStyle;
        d->spinWidth = data->spinWidth;
        d->spinHeight = data->spinHeight;
    }
    SetWindowAdditionalData2(hWnd, reinterpret_cast<DWORD_PTR>(d));
    return true;
}

}  // namespace

extern "C" {

int VTextViewControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    VTEXTVIEWDATA* d = dataOf(hWnd);
    if (imageMessage(message, wParam, d ? &d->image : nullptr))
        return 0;
    switch (message) {
    case MSG_CREATE:
        if (!create(hWnd))
            return -1;
        break;
    case MSG_DESTROY:
        delete d;
        SetWindowAdditionalData2(hWnd, 0);
        break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case MSG_SETFOCUS:
    case MSG_KILLFOCUS: UpdateWindow(hWnd, TRUE); break;
    case MSG_COMMAND:
        if (d && LOWORD(wParam) == QUORTEXTVIEW_SPINBOX_ID && HIWORD(wParam) == VHSN_SELCHANGED) {
            int selected = 0;
            if (SendMessage(d->spinBox, VHSM_GETSELECT, reinterpret_cast<WPARAM>(&selected), 0) == 0)
                d->current = selected;
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterVTextViewControl(void)
{
    return quorctrl_register("quortextview", GetWindowElementColor(BKC_CONTROL_DEF), VTextViewControlProc);
}

}  // extern "C"

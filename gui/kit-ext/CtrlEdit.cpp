// "quoredit1": the copy of the edit data, the tap and Enter requests, the
// caption messages and the masked, aligned paint.
#include "gui/kit-ext/CtrlEdit.h"

#include "gui/kit-ext/OwnControlImpl.h"
#include "gui/kit-ext/OwnControls.h"

#include <cstdlib>
#include <cstring>
#include <string>

using namespace ownctrl;

namespace {

constexpr uint32_t kModeMultiLine = KBD_MODE_MLTEXT;
constexpr uint32_t kModePassword = KBD_MODE_PASSWORD;
constexpr uint32_t kModeEncoded = KBD_MODE_RAWTEXT;

QUOREDIT1DATA* dataOf(HWND hWnd)
{
    return recordOf<QUOREDIT1DATA>(hWnd);
}

uint32_t floatWord(float f)
{
    uint32_t w = 0;
    std::memcpy(&w, &f, sizeof w);
    return w;
}

bool create(HWND hWnd)
{
    QUOREDIT1DATA* d = makeRecord<QUOREDIT1DATA>(hWnd);
    if (!d)
        return false;
    const auto* rec = reinterpret_cast<const QUOREDIT_DWADDDATA*>(GetWindowAdditionalData(hWnd));
    if (!rec)
        rec = &g_stVEditDefaultAddData;
    d->mode = static_cast<uint32_t>(rec->mode);
    d->title = rec->title ? strdup(rec->title) : nullptr;
    d->items = _quoritem_dup(rec->items, rec->itemCount);
    d->itemCount = d->items ? rec->itemCount : 0;
    d->minLength = static_cast<uint32_t>(rec->minLength);
    d->maxLength = static_cast<uint32_t>(rec->maxLength);
    d->intMin = static_cast<uint32_t>(rec->intMin);
    d->intMax = static_cast<uint32_t>(rec->intMax);
    d->floatMin = floatWord(rec->floatMin);
    d->floatMax = floatWord(rec->floatMax);
    d->clearPassword = static_cast<uint32_t>(rec->clearPassword);
    return true;
}

void destroy(HWND hWnd)
{
    QUOREDIT1DATA* d = dataOf(hWnd);
    if (!d)
        return;
    SetWindowAdditionalData2(hWnd, 0);
    std::free(d->title);
    _quoritem_del(d->items, d->itemCount);
    std::memset(d->text, 0, sizeof d->text);
    std::free(d);
}

// The tap: a press arms (and fires at once with act-on-press), the release
// after a press fires otherwise; an encoded text never asks to be edited.
void fire(HWND hWnd, const QUOREDIT1DATA& d)
{
    if (d.mode != kModeEncoded)
        PostMessage(hWnd, EDITM_CLICK, 0, 0);
}

void button(HWND hWnd, QUOREDIT1DATA& d, bool down)
{
    if (hasStyle(hWnd, WS_DISABLED))
        return;
    if (down) {
        d.pressed = 1;
        if (actOnPress())
            fire(hWnd, d);
        return;
    }
    if (!actOnPress() && d.pressed)
        fire(hWnd, d);
    d.pressed = 0;
}

int getText(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    const char* caption = GetWindowCaption(hWnd);
    char* buf = reinterpret_cast<char*>(lParam);
    const intptr_t size = static_cast<intptr_t>(wParam);
    if (!caption || size < 1 || !buf)
        return 0;
    const intptr_t len = static_cast<intptr_t>(std::strlen(caption));
    const intptr_t n = len > size - 1 ? size - 1 : len;
    std::memcpy(buf, caption, static_cast<size_t>(n));
    buf[n] = '\0';
    return static_cast<int>(n);
}

int setText(HWND hWnd, const char* text)
{
    // The kit keeps the caption; its default procedure stores it.
    DefaultControlProc(hWnd, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    const char* caption = GetWindowCaption(hWnd);
    return caption ? static_cast<int>(std::strlen(caption)) : 0;
}

// The text as shown: stars for an encoded text and a masked password.
std::string shownText(HWND hWnd, const QUOREDIT1DATA& d)
{
    if (d.mode == kModeEncoded)
        return "*****";
    const char* caption = GetWindowCaption(hWnd);
    if (!caption)
        return std::string();
    if (d.mode == kModePassword && d.clearPassword == 0)
        return std::string(std::strlen(caption), '*');
    return caption;
}

UINT horizontal(HWND hWnd)
{
    if (hasStyle(hWnd, QES_LEFT))
        return DT_LEFT;
    if (hasStyle(hWnd, QES_CENTER))
        return DT_CENTER;
    return hasStyle(hWnd, QES_RIGHT) ? DT_RIGHT : DT_LEFT;
}

UINT vertical(HWND hWnd)
{
    if (hasStyle(hWnd, QES_TOP))
        return DT_TOP;
    if (hasStyle(hWnd, QES_VCENTER))
        return DT_VCENTER;
    return hasStyle(hWnd, QES_BOTTOM) ? DT_BOTTOM : DT_VCENTER;
}

void paint(HWND hWnd, WPARAM wParam, const QUOREDIT1DATA& d)
{
    CPaintDc paintDc(hWnd, wParam);
    HDC dc = paintDc.dc();
    const std::string text = shownText(hWnd, d);
    if (!dc || text.empty())
        return;
    const UINT h = horizontal(hWnd), v = vertical(hWnd);
    const bool wrapped = d.mode == kModeMultiLine;
    const UINT format = (wrapped ? DT_WORDBREAK : DT_SINGLELINE) | h | v;
    SetBkMode(dc, BM_TRANSPARENT);
    SetTextColor(dc, GetVCtrlFgColor(hWnd, 0));
    const RECT client = clientOf(hWnd);
    RECT rc = client;
    if (wrapped) {
        // A wrapped block is placed by its measured size.
        RECT measured = client;
        DrawText(dc, text.c_str(), -1, &measured, format | DT_CALCRECT);
        const int tw = measured.right - measured.left, th = measured.bottom - measured.top;
        const int cw = client.right - client.left, ch = client.bottom - client.top;
        rc.left = h == DT_RIGHT ? client.right - tw : h == DT_CENTER ? client.left + (cw - tw) / 2 : client.left;
        rc.top = v == DT_BOTTOM ? client.bottom - th : v == DT_VCENTER ? client.top + (ch - th) / 2 : client.top;
        rc.right = rc.left + tw;
        rc.bottom = rc.top + th;
    }
    DrawText(dc, text.c_str(), -1, &rc, format);
}

LPARAM centre(HWND hWnd)
{
    const RECT rc = clientOf(hWnd);
    return pointWord((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

}  // namespace

extern "C" {

int QuorEdit1CtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    QUOREDIT1DATA* d = dataOf(hWnd);
    switch (message) {
    case MSG_GETTEXTLENGTH: {
        const char* caption = GetWindowCaption(hWnd);
        return caption ? static_cast<int>(std::strlen(caption)) : 0;
    }
    case MSG_GETTEXT: return getText(hWnd, wParam, lParam);
    case MSG_SETTEXT: return setText(hWnd, reinterpret_cast<const char*>(lParam));
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    case EDITM_CLICK: PostMessage(hWnd, EDITM_SOFTKBD, 0, 1); return 0;
    case EDITM_RESET: setText(hWnd, nullptr); return 0;
    case EDITM_SOFTKBD: return 0;
    case EDITM_GETSOFTKBD:
        if (int* open = reinterpret_cast<int*>(lParam))
            *open = 0;
        return 0;
    case MSG_CREATE:
        if (!create(hWnd))
            return -1;
        break;
    case MSG_DESTROY: destroy(hWnd); break;
    case MSG_PAINT:
        if (d)
            paint(hWnd, wParam, *d);
        break;
    case MSG_SETFOCUS: InvalidateRect(hWnd, nullptr, TRUE); break;
    case MSG_KILLFOCUS:
        if (d)
            d->pressed = 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP:
        if (d)
            button(hWnd, *d, message == MSG_LBUTTONDOWN);
        break;
    case MSG_KEYDOWN:
    case MSG_KEYUP:
        if (wParam == SCANCODE_ENTER)
            PostMessage(hWnd, message == MSG_KEYDOWN ? MSG_LBUTTONDOWN : MSG_LBUTTONUP, SCANCODE_ENTER, centre(hWnd));
        break;
    case MSG_COMMAND:
        if (d && LOWORD(wParam) == static_cast<WORD>(GetDlgCtrlID(hWnd)) && HIWORD(wParam) == EDITN_CHANGED) {
            setText(hWnd, d->text);
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        break;
    default: break;
    }
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

BOOL RegisterQuorEdit1Control(void)
{
    return quorctrl_register("quoredit1", GetWindowElementColor(BKC_CONTROL_DEF), QuorEdit1CtrlProc);
}

}  // extern "C"

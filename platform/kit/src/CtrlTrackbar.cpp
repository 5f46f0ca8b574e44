// The stock "trackbar" control: a range, a position and a thumb the user
// drags. Every change by the user is told to the bar itself as a command whose
// notify code is the position.
#include "platform/kit/src/Ctrl.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"

#include "kit/controls.h"
#include "kit/ext_api.h"
#include "kit/gdi.h"
#include "kit/messages.h"
#include "kit/paint.h"
#include "kit/window.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

namespace kit {

namespace {

constexpr int kThumb = 10;   // thumb length along the bar
constexpr int kChannel = 4;  // channel thickness

struct CTrackState {
    int min = 0;
    int max = 100;
    int pos = 0;
    bool dragging = false;
};

// The bars' records by handle. A record goes with MSG_DESTROY; records of
// windows that went without one (TerminateGUI releases windows silently) are
// dropped when the next record is made.
struct CTrackTable {
    std::mutex mu;
    std::map<HWND, CTrackState> bars;
};

CTrackTable& table()
{
    static CTrackTable* t = new CTrackTable;
    return *t;
}

// Made on first need; none once the bar is being destroyed.
CTrackState* stateOf(CWinRec* w)
{
    CTrackTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    auto it = t.bars.find(w->handle);
    if (it != t.bars.end())
        return &it->second;
    if (w->destroying || w->dead)
        return nullptr;
    for (auto i = t.bars.begin(); i != t.bars.end();)
        i = findLive(i->first) ? std::next(i) : t.bars.erase(i);
    return &t.bars[w->handle];
}

void dropState(HWND h)
{
    CTrackTable& t = table();
    std::lock_guard<std::mutex> lk(t.mu);
    t.bars.erase(h);
}

bool vertical(const CWinRec* w)
{
    return (w->style & TBS_VERTICAL) != 0;
}

int intArg(uintptr_t word)
{
    return static_cast<int>(static_cast<intptr_t>(word));
}

// Room the thumb travels in, in pixels.
int travel(const CWinRec* w)
{
    RECT rc = clientArea(w);
    int len = vertical(w) ? rc.bottom : rc.right;
    return std::max(0, len - kThumb);
}

// Offset of the thumb's start along the bar; vertical bars have the minimum
// at the bottom.
int thumbOffset(const CWinRec* w, const CTrackState& s)
{
    int t = travel(w);
    int64_t range = static_cast<int64_t>(s.max) - s.min;
    int64_t off = range > 0 ? (static_cast<int64_t>(s.pos) - s.min) * t / range : 0;
    return vertical(w) ? t - static_cast<int>(off) : static_cast<int>(off);
}

// Position under a point of the client area (the thumb centred on it).
int positionAt(const CWinRec* w, const CTrackState& s, int x, int y)
{
    int t = travel(w);
    if (t <= 0)
        return s.min;
    int p = (vertical(w) ? y : x) - kThumb / 2;
    p = std::max(0, std::min(t, p));
    if (vertical(w))
        p = t - p;
    int64_t range = static_cast<int64_t>(s.max) - s.min;
    return static_cast<int>(s.min + (static_cast<int64_t>(p) * range + t / 2) / t);
}

int clampPos(const CTrackState& s, int pos)
{
    return std::max(s.min, std::min(s.max, pos));
}

void userMove(CWinRec* w, CTrackState& s, int x, int y)
{
    int pos = positionAt(w, s, x, y);
    if (pos == s.pos)
        return;
    s.pos = pos;
    invalidate(w, nullptr, true);
    deliver(w, MSG_COMMAND, MAKELONG(w->id, pos), static_cast<LPARAM>(w->handle));
}

void paint(CWinRec* w, const CTrackState& s)
{
    HDC hdc = BeginPaint(w->handle);
    if (!hdc)
        return;
    RECT rc = clientArea(w);
    int off = thumbOffset(w, s);
    if (vertical(w)) {
        int cx = rc.right / 2;
        SetBrushColor(hdc, PIXEL_darkgray);
        FillBox(hdc, cx - kChannel / 2, kThumb / 2, kChannel, std::max(0, rc.bottom - kThumb));
        SetBrushColor(hdc, PIXEL_lightgray);
        FillBox(hdc, 0, off, rc.right, kThumb);
        SetPenColor(hdc, PIXEL_black);
        Rectangle(hdc, 0, off, rc.right - 1, off + kThumb - 1);
    } else {
        int cy = rc.bottom / 2;
        SetBrushColor(hdc, PIXEL_darkgray);
        FillBox(hdc, kThumb / 2, cy - kChannel / 2, std::max(0, rc.right - kThumb), kChannel);
        SetBrushColor(hdc, PIXEL_lightgray);
        FillBox(hdc, off, 0, kThumb, rc.bottom);
        SetPenColor(hdc, PIXEL_black);
        Rectangle(hdc, off, 0, off + kThumb - 1, rc.bottom - 1);
    }
    EndPaint(w->handle, hdc);
}

int trackbarProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWinRec* w = ownControl(hWnd);
    if (!w)
        return 0;
    if (message == MSG_DESTROY) {
        dropState(hWnd);
        return DefaultControlProc(hWnd, message, wParam, lParam);
    }
    CTrackState* s = stateOf(w);
    if (!s)
        return DefaultControlProc(hWnd, message, wParam, lParam);
    switch (message) {
    case TBM_SETRANGE: {
        int a = intArg(wParam), b = intArg(lParam);
        if (a == b)
            return -1;
        s->min = std::min(a, b);
        s->max = std::max(a, b);
        s->pos = clampPos(*s, s->pos);
        invalidate(w, nullptr, true);
        return 0;
    }
    case TBM_GETMIN: return s->min;
    case TBM_GETMAX: return s->max;
    case TBM_SETPOS: {
        int pos = clampPos(*s, intArg(wParam));
        if (pos != s->pos) {
            s->pos = pos;
            invalidate(w, nullptr, true);
        }
        return 0;
    }
    case TBM_GETPOS: return s->pos;
    case MSG_LBUTTONDOWN:
        s->dragging = true;
        userMove(w, *s, LOSWORD(lParam), HISWORD(lParam));
        return 0;
    case MSG_MOUSEMOVE:
        // The press holds the bar, so moves arrive wherever the pointer goes.
        if (s->dragging)
            userMove(w, *s, LOSWORD(lParam), HISWORD(lParam));
        return 0;
    case MSG_LBUTTONUP:
        if (s->dragging) {
            s->dragging = false;
            userMove(w, *s, LOSWORD(lParam), HISWORD(lParam));
        }
        return 0;
    case MSG_COMMAND:
        // Its own notification: a bar without a framework object tells the parent.
        if (static_cast<HWND>(lParam) == hWnd && !w->obj && w->parent)
            return SendMessage(w->parent->handle, MSG_COMMAND, wParam, lParam);
        return 0;
    case MSG_PAINT: paint(w, *s); return 0;
    default: return DefaultControlProc(hWnd, message, wParam, lParam);
    }
}

}  // namespace

bool registerTrackbarClass()
{
    WNDCLASS c{};
    c.spClassName = "trackbar";
    c.iBkColor = defaultElementColor(BKC_CONTROL_DEF);
    c.WinProc = trackbarProc;
    return AddNewControlClass(&c) == ERR_OK;
}

}  // namespace kit

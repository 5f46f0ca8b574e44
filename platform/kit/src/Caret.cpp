// The caret: one per window, drawn by inverting its box in the client area,
// blinking by a kit timer of the window.
#include "platform/kit/src/Config.h"
#include "platform/kit/src/Internal.h"

#include "kit/caret.h"
#include "kit/gdi.h"
#include "kit/timer.h"

namespace kit {

namespace {

constexpr int kDefaultBlinkTicks = 50;

int blinkTicks()
{
    int ticks = kDefaultBlinkTicks;
    if (!configInt("caret", "blinktime", ticks) || ticks < 0)
        ticks = kDefaultBlinkTicks;
    return ticks;
}

void invert(CWinRec* w)
{
    HDC dc = GetClientDC(w->handle);
    if (!dc)
        return;
    const CCaret& c = w->caret;
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
            SetPixel(dc, x, y, GetPixel(dc, x, y) ^ 0xFFFF);
    ReleaseDC(dc);
}

// Puts the pixels in line with what the caret's state asks for.
void sync(CWinRec* w)
{
    CCaret& c = w->caret;
    const bool want =
        c.exists && c.shown && c.on && c.paintHold == 0 && c.w > 0 && c.h > 0 && !w->dead && effectivelyVisible(w);
    if (want == c.drawn)
        return;
    invert(w);
    c.drawn = want;
}

// Off the screen, changed by `change`, back on (in its visible phase).
template <typename F>
void redraw(CWinRec* w, F change)
{
    CCaret& c = w->caret;
    const bool was = c.shown;
    c.shown = false;
    sync(w);
    change(c);
    c.shown = was;
    c.on = true;
    sync(w);
}

CWinRec* withCaret(HWND h)
{
    CWinRec* w = ownReal(h);
    return w && w->caret.exists ? w : nullptr;
}

}  // namespace

void caretBlink(CWinRec* w)
{
    if (!w->caret.exists || !w->caret.shown)
        return;
    w->caret.on = !w->caret.on;
    sync(w);
}

void caretHoldForPaint(CWinRec* w)
{
    ++w->caret.paintHold;
    sync(w);
}

void caretReleaseAfterPaint(CWinRec* w)
{
    if (w->caret.paintHold > 0)
        --w->caret.paintHold;
    sync(w);
}

}  // namespace kit

using namespace kit;

extern "C" {

BOOL CreateCaret(HWND hWnd, PBITMAP pBitmap, int nWidth, int nHeight)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead || pBitmap || nWidth < 0 || nHeight < 0)
        return FALSE;
    if (w->caret.exists)
        DestroyCaret(hWnd);
    w->caret = CCaret{};
    w->caret.exists = true;
    w->caret.w = nWidth;
    w->caret.h = nHeight;
    return TRUE;
}

BOOL ChangeCaretSize(HWND hWnd, int newWidth, int newHeight)
{
    CWinRec* w = withCaret(hWnd);
    if (!w || newWidth < 0 || newHeight < 0)
        return FALSE;
    redraw(w, [&](CCaret& c) {
        c.w = newWidth;
        c.h = newHeight;
    });
    return TRUE;
}

BOOL DestroyCaret(HWND hWnd)
{
    CWinRec* w = withCaret(hWnd);
    if (!w)
        return FALSE;
    w->caret.shown = false;
    sync(w);
    KillTimer(hWnd, kCaretTimerId);
    w->caret = CCaret{};
    return TRUE;
}

BOOL SetCaretPos(HWND hWnd, int x, int y)
{
    CWinRec* w = withCaret(hWnd);
    if (!w)
        return FALSE;
    redraw(w, [&](CCaret& c) {
        c.x = x;
        c.y = y;
    });
    return TRUE;
}

BOOL GetCaretPos(HWND hWnd, PPOINT pPt)
{
    CWinRec* w = withCaret(hWnd);
    if (!w || !pPt)
        return FALSE;
    pPt->x = w->caret.x;
    pPt->y = w->caret.y;
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    CWinRec* w = withCaret(hWnd);
    if (!w)
        return FALSE;
    if (!w->caret.shown) {
        w->caret.shown = true;
        w->caret.on = true;
        sync(w);
        if (const int ticks = blinkTicks(); ticks > 0)
            SetTimer(hWnd, kCaretTimerId, ticks);
    }
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    CWinRec* w = withCaret(hWnd);
    if (!w)
        return FALSE;
    w->caret.shown = false;
    sync(w);
    KillTimer(hWnd, kCaretTimerId);
    return TRUE;
}

BOOL IsCaretShown(HWND hWnd)
{
    CWinRec* w = withCaret(hWnd);
    return w && w->caret.shown ? TRUE : FALSE;
}

}  // extern "C"

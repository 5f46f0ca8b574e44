// Window and client rectangles, the size messages, MoveWindow and coordinate
// conversions.
#include "platform/kit/src/Internal.h"
#include "platform/kit/src/Rect.h"

#include "kit/messages.h"
#include "kit/window.h"

namespace kit {

// Works out client rectangles, sends the size messages and converts points between screen, client
// and window coordinates. MoveWindow goes through applyWindowRect, which lets the window change
// the wanted rectangle before MSG_CHANGESIZE; defaultChangeSize then stores the window and client
// rectangles and reports a new client size. Both rectangles of a window are relative to its
// parent's client origin, which is why conversions add up offsets along the parents. Delivering a
// message can end the window, so the code holds a CRecRef and tests dead afterwards.
RECT clientArea(const CWinRec* w)
{
    return RECT{0, 0, rectWidth(w->rcClient), rectHeight(w->rcClient)};
}

// The result is in the same coordinates as rc, not based at zero. The first matching frame style
// wins. With rc 10,10,110,60, a border of 2 and a caption of 20, the client area is 12,32,108,58.
RECT defaultClientRect(const CWinRec* w, const RECT& rc)
{
    int frame = 0;
    if (w->style & WS_THICKFRAME)
        frame = w->metrics[MWM_THICKFRAME];
    else if (w->style & WS_THINFRAME)
        frame = w->metrics[MWM_THINFRAME];
    else if (w->style & WS_BORDER)
        frame = w->metrics[MWM_BORDER];
    RECT c{rc.left + frame, rc.top + frame, rc.right - frame, rc.bottom - frame};
    if (w->style & WS_CAPTION)
        c.top += w->metrics[MWM_CAPTIONY];
    // A frame wider than the window leaves an empty client area inside it.
    c.left = std::min(c.left, rc.right);
    // A caption can push the top past the window: at top 0, height 10 and caption 20, top becomes
    // 20 and is cut back to 10.
    c.top = std::min(c.top, rc.bottom);
    return rectNormalized(c);
}

void applyWindowRect(CWinRec* w, const RECT& wanted)
{
    CRecRef ref(w);
    RECT asked = rectNormalized(wanted);
    // Starts equal to the request, so a window that writes nothing here gets what was asked for.
    RECT result = asked;
    deliver(w, MSG_SIZECHANGING, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&result));
    if (w->dead)
        return;
    RECT client{0, 0, 0, 0};
    deliver(w, MSG_CHANGESIZE, reinterpret_cast<WPARAM>(&result), reinterpret_cast<LPARAM>(&client));
}

int defaultChangeSize(CWinRec* w, WPARAM wParam, LPARAM lParam)
{
    CRecRef ref(w);
    // A null rectangle recomputes the client area of the current window rectangle.
    RECT rc = wParam ? rectNormalized(*reinterpret_cast<const RECT*>(wParam)) : w->rcWindow;
    // Stored before MSG_SIZECHANGED, so a handler that asks sees the new window rectangle but
    // still the old client rectangle.
    w->rcWindow = rc;
    RECT client = defaultClientRect(w, rc);
    // The handler works on copies; its client rectangle counts only when it returns nonzero.
    RECT answer = client;
    RECT window = rc;
    if (deliver(w, MSG_SIZECHANGED, reinterpret_cast<WPARAM>(&window), reinterpret_cast<LPARAM>(&answer)) != 0)
        client = rectNormalized(answer);
    if (w->dead)
        return 0;
    // Compares sizes, not positions, and must come before rcClient is overwritten. A plain move
    // therefore sends no MSG_CSIZECHANGED.
    bool sized = rectWidth(client) != rectWidth(w->rcClient) || rectHeight(client) != rectHeight(w->rcClient);
    w->rcClient = client;
    if (lParam)
        *reinterpret_cast<RECT*>(lParam) = client;
    if (sized)
        deliver(w, MSG_CSIZECHANGED, static_cast<WPARAM>(rectWidth(client)), static_cast<LPARAM>(rectHeight(client)));
    return 0;
}

namespace {

// Offset of w's client origin on the screen.
void clientOrigin(const CWinRec* w, int& dx, int& dy)
{
    dx = dy = 0;
    // A child client at 5,30 inside a main client at 100,50 gives 105,80.
    for (const CWinRec* p = w; p && p->kind != KIT_KIND_DESKTOP; p = p->parent) {
        dx += p->rcClient.left;
        dy += p->rcClient.top;
    }
}

void windowOrigin(const CWinRec* w, int& dx, int& dy)
{
    if (w->kind == KIT_KIND_DESKTOP) {
        dx = dy = 0;
        return;
    }
    // rcWindow is relative to the parent's client area, so the window's own client offset must
    // stay out of the sum.
    clientOrigin(w->parent, dx, dy);
    dx += w->rcWindow.left;
    dy += w->rcWindow.top;
}

// A null pointer skips that coordinate, so callers may convert x or y alone.
void shift(int* x, int* y, int dx, int dy)
{
    if (x)
        *x += dx;
    if (y)
        *y += dy;
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" BOOL GetClientRect(HWND hWnd, PRECT prc)
{
    CWinRec* w = own(hWnd);
    if (!w || !prc)
        return FALSE;
    *prc = clientArea(w);
    return TRUE;
}

extern "C" BOOL GetWindowRect(HWND hWnd, PRECT prc)
{
    CWinRec* w = own(hWnd);
    if (!w || !prc)
        return FALSE;
    *prc = w->rcWindow;
    return TRUE;
}

extern "C" BOOL ClientToScreen(HWND hWnd, int* x, int* y)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return FALSE;
    int dx, dy;
    clientOrigin(w, dx, dy);
    shift(x, y, dx, dy);
    return TRUE;
}

extern "C" BOOL ScreenToClient(HWND hWnd, int* x, int* y)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return FALSE;
    int dx, dy;
    clientOrigin(w, dx, dy);
    shift(x, y, -dx, -dy);
    return TRUE;
}

extern "C" BOOL WindowToScreen(HWND hWnd, int* x, int* y)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return FALSE;
    int dx, dy;
    windowOrigin(w, dx, dy);
    shift(x, y, dx, dy);
    return TRUE;
}

extern "C" BOOL ScreenToWindow(HWND hWnd, int* x, int* y)
{
    CWinRec* w = own(hWnd);
    if (!w)
        return FALSE;
    int dx, dy;
    windowOrigin(w, dx, dy);
    shift(x, y, -dx, -dy);
    return TRUE;
}

extern "C" BOOL MoveWindow(HWND hWnd, int x, int y, int w, int h, BOOL fPaint)
{
    CWinRec* win = ownReal(hWnd);
    if (!win)
        return FALSE;
    CRecRef ref(win);
    // The old rectangle, the visibility and the windows below are read now, because the size
    // messages can change them.
    RECT old = win->rcWindow;
    bool visible = effectivelyVisible(win);
    std::vector<CWinRec*> below;
    if (win->kind == KIT_KIND_MAIN)
        below = mainWindowsBelow(win);
    applyWindowRect(win, RECT{x, y, x + w, y + h});
    if (win->dead)
        return TRUE;
    if (fPaint && visible) {
        // A control's old rectangle is already in its parent's client coordinates, so the parent
        // can repaint it directly.
        if (win->kind == KIT_KIND_CONTROL)
            invalidate(win->parent, &old, true);
        else
            uncoverScreen(old, below, win);
        markNcInvalid(win);
        invalidate(win, nullptr, true);
    }
    return TRUE;
}

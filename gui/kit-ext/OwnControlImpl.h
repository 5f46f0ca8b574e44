// What the procedures of the own control classes share inside the
// extension: the private record in the second additional data, the paint
// context, the act-on-press setting and the words of a point.
#pragma once

#include "gui/kit-ext/KitOptions.h"
#include "gui/kit-ext/OwnControls.h"

#include "kit/kit.h"

#include <cstdlib>
#include <initializer_list>

namespace ownctrl {

// The control's record, null before MSG_CREATE made it and after MSG_DESTROY.
template <typename T>
T* recordOf(HWND hWnd)
{
    return reinterpret_cast<T*>(GetWindowAdditionalData2(hWnd));
}

// A zeroed record kept as the second additional data; null (and nothing
// kept) when there is no memory, which fails the control's creation.
template <typename T>
T* makeRecord(HWND hWnd)
{
    T* rec = static_cast<T*>(std::calloc(1, sizeof(T)));
    if (rec)
        SetWindowAdditionalData2(hWnd, reinterpret_cast<DWORD_PTR>(rec));
    return rec;
}

template <typename T>
void freeRecord(HWND hWnd)
{
    std::free(recordOf<T>(hWnd));
    SetWindowAdditionalData2(hWnd, 0);
}

// The context of MSG_PAINT: the one the window object passes in wParam,
// else the control's own BeginPaint, ended when this goes.
class CPaintDc {
public:
    CPaintDc(HWND hWnd, WPARAM wParam) : m_hWnd(hWnd), m_hdc(static_cast<HDC>(wParam))
    {
        if (!m_hdc) {
            m_hdc = BeginPaint(hWnd);
            m_own = true;
        }
    }
    ~CPaintDc()
    {
        if (m_own && m_hdc)
            EndPaint(m_hWnd, m_hdc);
    }
    CPaintDc(const CPaintDc&) = delete;
    CPaintDc& operator=(const CPaintDc&) = delete;
    HDC dc() const { return m_hdc; }

private:
    HWND m_hWnd;
    HDC m_hdc;
    bool m_own = false;
};

// Word 7 of the options block: a press fires at once (0 without a block).
inline bool actOnPress()
{
    return quorspec_mg_opt(QUORSPEC_OPT_ACTONPRESS) != 0;
}

// x in the low 16 bits, y in the high 16 bits.
inline LPARAM pointWord(int x, int y)
{
    return static_cast<LPARAM>(MAKELONG(x, y));
}

// The signed coordinates of a mouse message.
inline int pointX(LPARAM lParam)
{
    return LOSWORD(lParam);
}
inline int pointY(LPARAM lParam)
{
    return HISWORD(lParam);
}

inline bool inside(const RECT& rc, int x, int y)
{
    return x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom;
}

inline bool hasStyle(HWND hWnd, DWORD bits)
{
    return (GetWindowStyle(hWnd) & bits) != 0;
}

inline RECT clientOf(HWND hWnd)
{
    RECT rc{0, 0, 0, 0};
    GetClientRect(hWnd, &rc);
    return rc;
}

// The background of a label or text view: its image stretched over the
// client area, else (unless transparent) its state's background colour.
inline void paintBackground(HWND hWnd, HDC dc, const BITMAP* image)
{
    const RECT client = clientOf(hWnd);
    if (image) {
        FillBoxWithBitmap(dc, 0, 0, client.right, client.bottom, image);
    } else if (!(GetWindowExStyle(hWnd) & WS_EX_TRANSPARENT)) {
        SetBrushColor(dc, GetVCtrlBkColor(hWnd, 0));
        FillBox(dc, 0, 0, client.right, client.bottom);
    }
}

// A dotted frame two pixels thick, `inset` pixels inside the rectangle, in
// the pen colour: lines at top + inset and the row below it, bottom - inset
// and the row above it, and the same for the sides.
inline void drawDotFrame(HDC dc, const RECT& r, int inset)
{
    const int w = r.right - r.left - 2 * inset, h = r.bottom - r.top - 2 * inset;
    for (int y : {r.top + inset, r.top + inset + 1, r.bottom - inset, r.bottom - inset - 1})
        DrawHVDotLine(dc, r.left + inset, y, w, TRUE);
    for (int x : {r.left + inset, r.left + inset + 1, r.right - inset, r.right - inset - 1})
        DrawHVDotLine(dc, x, r.top + inset, h, FALSE);
}

// The image messages of a label or text view (the stock static's numbers);
// false for other messages.
inline bool imageMessage(int message, WPARAM wParam, BITMAP** image)
{
    if (message == STM_SETIMAGE) {
        if (image)
            *image = reinterpret_cast<BITMAP*>(wParam);
        return true;
    }
    if (message == STM_GETIMAGE) {
        if (image && wParam)
            *reinterpret_cast<BITMAP**>(wParam) = *image;
        return true;
    }
    return false;
}

// The notification of a tap: MSG_COMMAND (id, code) posted to the control
// itself, so that a bound object sees it first.
inline void postCommandToSelf(HWND hWnd, int code)
{
    PostMessage(hWnd, MSG_COMMAND, MAKELONG(GetDlgCtrlID(hWnd), code), static_cast<LPARAM>(hWnd));
}

}  // namespace ownctrl

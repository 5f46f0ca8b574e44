// Routing of input inside the kit: the desktop's part (raw events become
// messages posted to main windows) and the part the default procedures run
// (a main window or control hands a mouse message on to one child).
#pragma once

#include "kit/messages.h"
#include "kit/types.h"

#include <cstdint>

namespace kit {

struct CWinRec;

inline bool pointIn(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The non-client form of a client mouse message; 0 when there is none.
inline int ncMouseMessage(int message)
{
    switch (message) {
    case MSG_LBUTTONDOWN: return MSG_NCLBUTTONDOWN;
    case MSG_LBUTTONUP: return MSG_NCLBUTTONUP;
    case MSG_LBUTTONDBLCLK: return MSG_NCLBUTTONDBLCLK;
    case MSG_MOUSEMOVE: return MSG_NCMOUSEMOVE;
    case MSG_RBUTTONDOWN: return MSG_NCRBUTTONDOWN;
    case MSG_RBUTTONUP: return MSG_NCRBUTTONUP;
    default: return 0;
    }
}

// Desktop's thread.
void routeRawMouse(int x, int y, uint32_t buttons);
void routeRawKey(int code, bool pressed);
// Forgets buttons, position, modifiers, presses and the capture.
void resetRouting();
// The buttons the routing holds pressed.
uint32_t routedButtons();

// The holder of SetCapture when it is still live and enabled, else 0 (the
// capture is dropped then).
HWND liveCapture();
// Ends the capture when hwnd holds it.
void releaseCaptureOf(HWND hwnd);

// Default procedures: hands a client mouse message of w on to the pressed
// child or the child under the point. Returns 0.
int routeToChild(CWinRec* w, int message, WPARAM wParam, LPARAM lParam);
void clearPrimitiveMarks();

}  // namespace kit

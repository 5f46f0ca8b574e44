// Routing inside a window, as the default procedures do it: a client mouse
// message is handed on to the child that holds the press (implicit capture)
// or else to the last visible, enabled child under the point, one level at a
// time, so every container sees a tap before its children do.
#include "platform/kit/src/InputRoute.h"
#include "platform/kit/src/Internal.h"

#include "kit/input.h"
#include "kit/messages.h"

#include <mutex>
#include <unordered_set>

namespace kit {

namespace {

// Windows whose pressed child was pressed on its frame: the rest of that
// press reaches the child as non-client messages.
struct CPrimitiveMarks {
    std::mutex mu;
    std::unordered_set<HWND> nonClient;
};

CPrimitiveMarks& marks()
{
    static CPrimitiveMarks* m = new CPrimitiveMarks;
    return *m;
}

void setMark(HWND h, bool nc)
{
    CPrimitiveMarks& m = marks();
    std::lock_guard<std::mutex> lk(m.mu);
    if (nc)
        m.nonClient.insert(h);
    else
        m.nonClient.erase(h);
}

bool hasMark(HWND h)
{
    CPrimitiveMarks& m = marks();
    std::lock_guard<std::mutex> lk(m.mu);
    return m.nonClient.count(h) != 0;
}

bool isClientMouse(int message)
{
    return message >= MSG_LBUTTONDOWN && message <= MSG_RBUTTONDBLCLK;
}

bool isPress(int message)
{
    return message == MSG_LBUTTONDOWN || message == MSG_RBUTTONDOWN || message == MSG_LBUTTONDBLCLK ||
           message == MSG_RBUTTONDBLCLK;
}

bool isRelease(int message)
{
    return message == MSG_LBUTTONUP || message == MSG_RBUTTONUP;
}

// A press while no other button is held: the first of a new press.
bool isFirstPress(int message, WPARAM flags)
{
    if (message == MSG_LBUTTONDOWN || message == MSG_LBUTTONDBLCLK)
        return !(flags & KS_RIGHTBUTTON);
    if (message == MSG_RBUTTONDOWN || message == MSG_RBUTTONDBLCLK)
        return !(flags & KS_LEFTBUTTON);
    return false;
}

// The last child in child order that is visible, enabled and holds the point
// (w's client coordinates): the one painted on top. A disabled child hides
// its whole subtree.
CWinRec* childAt(const CWinRec* w, int x, int y)
{
    CWinRec* hit = nullptr;
    for (CWinRec* c : w->children) {
        if (c->dead || c->destroying)
            continue;
        if (!(c->style & WS_VISIBLE) || (c->style & WS_DISABLED))
            continue;
        if (pointIn(c->rcWindow, x, y))
            hit = c;
    }
    return hit;
}

}  // namespace

int routeToChild(CWinRec* w, int message, WPARAM wParam, LPARAM lParam)
{
    if (!isClientMouse(message))
        return 0;
    // SetCapture: the holder gets everything itself.
    if (liveCapture())
        return 0;
    CRecRef ref(w);
    int x = LOSWORD(lParam), y = HISWORD(lParam);
    CWinRec* hit = childAt(w, x, y);
    w->underPointerChild = hit;
    // A first press starts anew: a child still holding the press before it
    // never had that press's release (a procedure kept it from the default
    // one, or the window was disabled meanwhile), and would take every tap.
    if (isFirstPress(message, wParam))
        w->primitiveChild = nullptr;
    CWinRec* target = w->primitiveChild;
    bool nc;
    if (target && !target->dead) {
        nc = hasMark(w->handle);
    } else {
        target = hit;
        if (!target)
            return 0;
        nc = !pointIn(target->rcClient, x, y);
        if (isPress(message)) {
            w->primitiveChild = target;
            setMark(w->handle, nc);
        }
    }
    CRecRef targetRef(target);
    if (nc) {
        // The child's frame: the point stays in this window's client coordinates.
        if (int ncMsg = ncMouseMessage(message))
            deliver(target, ncMsg, wParam, lParam);
    } else {
        deliver(target, message, wParam, MAKELONG(x - target->rcClient.left, y - target->rcClient.top));
    }
    // The press ends with the release of its last button.
    if (isRelease(message) && !(wParam & (KS_LEFTBUTTON | KS_RIGHTBUTTON)) && !w->dead && w->primitiveChild == target) {
        w->primitiveChild = nullptr;
        setMark(w->handle, false);
    }
    return 0;
}

void clearPrimitiveMarks()
{
    CPrimitiveMarks& m = marks();
    std::lock_guard<std::mutex> lk(m.mu);
    m.nonClient.clear();
}

}  // namespace kit

// The desktop's routing: raw mouse records become mouse messages posted to a
// main window (capture, the press being held, or the topmost window under the
// pointer); raw keys become key messages posted to the active main window.
#include "platform/kit/src/InputRoute.h"
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/input.h"
#include "kit/messages.h"

#include <mutex>

namespace kit {

namespace {

constexpr uint32_t kLeft = 0x1, kRight = 0x2, kMiddle = 0x4;

struct CRouting {
    std::mutex mu;
    bool havePos = false;
    int x = 0, y = 0;
    uint32_t buttons = 0;
    uint32_t mods = 0;
    HWND capture = 0;      // SetCapture
    HWND pressMain = 0;    // receiver of the earliest press still held (HWND_DESKTOP: none)
    bool pressNc = false;  // that press hit the frame or caption
};

CRouting& routing()
{
    static CRouting* r = new CRouting;
    return *r;
}

int32_t option(int word)
{
    const KITX_SETTINGS* s = kitx_settings();
    return s && s->opts ? s->opts[word] : 0;
}

uint32_t modifierBit(int code)
{
    switch (code) {
    case SCANCODE_RIGHTSHIFT: return KS_RIGHTSHIFT;
    case SCANCODE_LEFTSHIFT: return KS_LEFTSHIFT;
    case SCANCODE_LEFTALT: return KS_LEFTALT;
    case SCANCODE_RIGHTALT: return KS_RIGHTALT;
    case SCANCODE_LEFTCONTROL: return KS_LEFTCTRL;
    case SCANCODE_RIGHTCONTROL: return KS_RIGHTCTRL;
    default: return 0;
    }
}

uint32_t keyFlags(uint32_t mods, uint32_t buttons)
{
    uint32_t f = mods;
    if (buttons & kLeft)
        f |= KS_LEFTBUTTON;
    if (buttons & kRight)
        f |= KS_RIGHTBUTTON;
    if (buttons & kMiddle)
        f |= KS_MIDDLEBUTTON;
    return f;
}

// What routing reads of a window, copied under the kit's lock: main windows
// may belong to another thread than the desktop.
struct CTarget {
    bool live = false;
    bool enabled = false;
    RECT rcClient{0, 0, 0, 0};
    int orgX = 0, orgY = 0;  // client origin on the screen
};

CTarget targetInfo(HWND h)
{
    CTarget t;
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    const CWinRec* w = k.windows.get(h);
    if (!isReal(w) || w->dead)
        return t;
    t.live = true;
    t.enabled = !(w->style & WS_DISABLED);
    t.rcClient = w->rcClient;
    for (const CWinRec* p = w; p && p->kind != KIT_KIND_DESKTOP; p = p->parent) {
        t.orgX += p->rcClient.left;
        t.orgY += p->rcClient.top;
    }
    return t;
}

// The topmost visible main window whose window rectangle holds the point.
HWND mainWindowAt(int x, int y)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    for (auto it = k.zorder.rbegin(); it != k.zorder.rend(); ++it) {
        const CWinRec* m = *it;
        if (!m->dead && !m->destroying && (m->style & WS_VISIBLE) && pointIn(m->rcWindow, x, y))
            return m->handle;
    }
    return HWND_DESKTOP;
}

void post(HWND h, int message, uint32_t flags, int x, int y)
{
    PostMessage(h, message, static_cast<WPARAM>(flags), MAKELONG(x, y));
}

HWND liveCaptureLocked(CRouting& r)
{
    if (r.capture) {
        CTarget t = targetInfo(r.capture);
        if (!t.live || !t.enabled)
            r.capture = 0;
    }
    return r.capture;
}

// One mouse message of the record, with r.buttons already showing the state
// after it. `press`: a button went down; `before`: left and right buttons held
// before this message.
void routeOne(CRouting& r, int message, bool press, uint32_t before)
{
    uint32_t flags = keyFlags(r.mods, r.buttons);
    bool pressEnds = (r.buttons & (kLeft | kRight)) == 0;
    if (HWND cap = liveCaptureLocked(r)) {
        // A press made under the capture belongs to the holder: should the
        // capture end before its release, the rest of it is dropped.
        if (press && before == 0)
            r.pressMain = HWND_DESKTOP;
        if (pressEnds)
            r.pressMain = 0;
        CTarget t = targetInfo(cap);
        post(cap, message, flags, r.x - t.orgX, r.y - t.orgY);
        return;
    }
    HWND target;
    bool nc;
    CTarget t;
    // Moves and releases follow the held press; so does a second press,
    // unless options word 6 sends it to the window under the pointer.
    if (r.pressMain && before != 0 && (!press || option(6) == 0)) {
        target = r.pressMain;
        nc = r.pressNc;
        if (target != HWND_DESKTOP)
            t = targetInfo(target);
    } else {
        target = mainWindowAt(r.x, r.y);
        if (target != HWND_DESKTOP)
            t = targetInfo(target);
        nc = t.live && !pointIn(t.rcClient, r.x, r.y);
        if (press && before == 0) {
            r.pressMain = t.live ? target : HWND_DESKTOP;
            r.pressNc = nc;
        }
    }
    if (pressEnds)
        r.pressMain = 0;
    // The desktop ignores what hits no main window; a disabled main window
    // (the owner of a modal dialog) takes nothing either.
    if (!t.live || !t.enabled)
        return;
    if (nc) {
        // Frame and caption: screen coordinates.
        if (int ncMsg = ncMouseMessage(message))
            post(target, ncMsg, flags, r.x, r.y);
        return;
    }
    post(target, message, flags, r.x - t.orgX, r.y - t.orgY);
}

}  // namespace

void routeRawMouse(int x, int y, uint32_t buttons)
{
    // Options word 2: touch input switched off.
    if (option(2) != 0)
        return;
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    buttons &= kLeft | kRight | kMiddle;
    if (!r.havePos || x != r.x || y != r.y) {
        r.havePos = true;
        r.x = x;
        r.y = y;
        routeOne(r, MSG_MOUSEMOVE, false, r.buttons & (kLeft | kRight));
    }
    // The middle button gives no message; it only shows in the flags.
    uint32_t middle = buttons & kMiddle;
    r.buttons = (r.buttons & ~kMiddle) | middle;
    static const struct {
        uint32_t bit;
        int down, up;
    } kButtons[] = {{kLeft, MSG_LBUTTONDOWN, MSG_LBUTTONUP}, {kRight, MSG_RBUTTONDOWN, MSG_RBUTTONUP}};
    for (const auto& b : kButtons) {
        bool was = (r.buttons & b.bit) != 0, is = (buttons & b.bit) != 0;
        if (was == is)
            continue;
        uint32_t before = r.buttons;
        r.buttons = is ? (r.buttons | b.bit) : (r.buttons & ~b.bit);
        routeOne(r, is ? b.down : b.up, is, before & (kLeft | kRight));
    }
}

void routeRawKey(int code, bool pressed)
{
    uint32_t flags;
    {
        CRouting& r = routing();
        std::lock_guard<std::mutex> lk(r.mu);
        if (uint32_t bit = modifierBit(code))
            r.mods = pressed ? (r.mods | bit) : (r.mods & ~bit);
        flags = r.mods;
    }
    HWND active = GetActiveWindow();
    if (!active)
        return;
    PostMessage(active, pressed ? MSG_KEYDOWN : MSG_KEYUP, static_cast<WPARAM>(code), static_cast<LPARAM>(flags));
}

void resetRouting()
{
    {
        CRouting& r = routing();
        std::lock_guard<std::mutex> lk(r.mu);
        r.havePos = false;
        r.x = r.y = 0;
        r.buttons = 0;
        r.mods = 0;
        r.capture = 0;
        r.pressMain = 0;
        r.pressNc = false;
    }
    clearPrimitiveMarks();
}

uint32_t routedButtons()
{
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    return r.buttons;
}

HWND liveCapture()
{
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    return liveCaptureLocked(r);
}

void releaseCaptureOf(HWND hwnd)
{
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    if (r.capture == hwnd)
        r.capture = 0;
}

}  // namespace kit

using namespace kit;

extern "C" HWND SetCapture(HWND hWnd)
{
    CWinRec* w = ownReal(hWnd);
    if (!w || w->dead || w->destroying)
        return 0;
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    HWND old = liveCaptureLocked(r);
    r.capture = hWnd;
    return old;
}

extern "C" HWND GetCapture(void)
{
    return liveCapture();
}

extern "C" void ReleaseCapture(void)
{
    CRouting& r = routing();
    std::lock_guard<std::mutex> lk(r.mu);
    r.capture = 0;
}

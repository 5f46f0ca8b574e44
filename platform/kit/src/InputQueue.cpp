// Raw input waiting for the desktop's thread: any thread queues, the desktop's
// thread takes and routes in PeekMessageEx.
#include "platform/kit/src/Input.h"
#include "platform/kit/src/InputRoute.h"
#include "platform/kit/src/WinRec.h"

#include <deque>
#include <mutex>

namespace kit {

namespace {

struct CRawEvent {
    bool key = false;
    int x = 0, y = 0;  // mouse
    uint32_t buttons = 0;
    int code = 0;  // key
    bool pressed = false;
};

// A stuck desktop thread must not let a flood of input grow without bound.
constexpr size_t kMaxRaw = 4096;

struct CRawQueue {
    std::mutex mu;
    std::deque<CRawEvent> events;
};

CRawQueue& rawQueue()
{
    // Never destroyed: engine threads may still queue while the process ends.
    static CRawQueue* q = new CRawQueue;
    return *q;
}

// The desktop's queue while the kit runs.
std::shared_ptr<CMsgQueue> desktopQueue()
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    if (!k.running || !k.desktop)
        return nullptr;
    return k.desktop->queue;
}

void push(const CRawEvent& e)
{
    std::shared_ptr<CMsgQueue> q = desktopQueue();
    if (!q)
        return;
    {
        CRawQueue& r = rawQueue();
        std::lock_guard<std::mutex> lk(r.mu);
        if (r.events.size() >= kMaxRaw)
            return;
        r.events.push_back(e);
    }
    // Wakes a GetMessage that waits (a modal loop) as well.
    q->wake();
}

bool onDesktopThread()
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    return k.running && k.desktop && k.desktop->owner == std::this_thread::get_id();
}

}  // namespace

void inputRawMouse(int x, int y, uint32_t buttons)
{
    CRawEvent e;
    e.x = x;
    e.y = y;
    e.buttons = buttons & 0x7u;
    push(e);
}

void inputRawKey(int code, bool pressed)
{
    if (code < 1 || code > 255)
        return;
    CRawEvent e;
    e.key = true;
    e.code = code;
    e.pressed = pressed;
    push(e);
}

void inputReset()
{
    {
        CRawQueue& r = rawQueue();
        std::lock_guard<std::mutex> lk(r.mu);
        r.events.clear();
    }
    resetRouting();
}

void inputDrain()
{
    CRawQueue& r = rawQueue();
    {
        std::lock_guard<std::mutex> lk(r.mu);
        if (r.events.empty())
            return;
    }
    if (!onDesktopThread())
        return;
    std::deque<CRawEvent> events;
    {
        std::lock_guard<std::mutex> lk(r.mu);
        events.swap(r.events);
    }
    for (const CRawEvent& e : events) {
        if (e.key)
            routeRawKey(e.code, e.pressed);
        else
            routeRawMouse(e.x, e.y, e.buttons);
    }
}

}  // namespace kit

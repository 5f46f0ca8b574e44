// Timers of a thread's windows, counted in kit ticks and delivered by the queue.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Internal.h"

#include "kit/messages.h"
#include "kit/timer.h"

#include <algorithm>
#include <cstdint>

namespace kit {

uint64_t nextTimerTick(const CMsgQueue& q)
{
    // This value stays when there are no timers and means that none will expire.
    uint64_t next = UINT64_MAX;
    for (const CTimer& t : q.timers)
        next = std::min(next, t.next);
    return next;
}

bool timerStep(CMsgQueue& q, int first, int last, bool remove, MSG& out)
{
    if (!inFilter(MSG_TIMER, first, last))
        return false;
    uint64_t now = clock::now();
    std::lock_guard<std::mutex> lk(q.mu);
    CTimer* due = nullptr;
    // Picks the timer that has been due longest; on a tie the one earlier in the list wins.
    for (CTimer& t : q.timers)
        if (t.next <= now && (!due || t.next < due->next))
            due = &t;
    if (!due)
        return false;
    // Expiries missed while the thread was busy come as one message.
    uint64_t expiry = due->next + (now - due->next) / due->speed * due->speed;
    // The message carries the tick of the expiry in lParam, while its time is the current tick cut
    // to unsigned.
    out = MSG{due->hwnd, MSG_TIMER, static_cast<WPARAM>(static_cast<intptr_t>(due->id)), static_cast<LPARAM>(expiry),
              static_cast<unsigned>(now)};
    // With next 100, speed 10 and now 137, expiry is 130 and the timer is next due at 140. Without
    // remove the timer stays due and is reported again.
    if (remove)
        due->next = expiry + due->speed;
    return true;
}

}  // namespace kit

using namespace kit;

extern "C" unsigned int GetTickCount(void)
{
    return static_cast<unsigned>(clock::now());
}

extern "C" BOOL SetTimer(HWND hWnd, int id, int speed)
{
    CWinRec* w = ownReal(hWnd);
    // A speed below 1 is refused, which also keeps the division in timerStep from dividing by
    // zero.
    if (!w || w->dead || speed < 1)
        return FALSE;
    uint64_t now = clock::now();
    {
        std::lock_guard<std::mutex> lk(w->queue->mu);
        bool found = false;
        for (CTimer& t : w->queue->timers) {
            // Window and id together name a timer. Setting it again changes its speed and restarts
            // the wait from now instead of adding a second one.
            if (t.hwnd == hWnd && t.id == id) {
                t.speed = static_cast<uint64_t>(speed);
                t.next = now + t.speed;
                found = true;
                break;
            }
        }
        if (!found)
            w->queue->timers.push_back(CTimer{hWnd, id, static_cast<uint64_t>(speed), now + speed});
        ++w->queue->signals;
    }
    // Notified after the lock is released, so the woken thread can take the mutex at once.
    w->queue->cv.notify_all();
    return TRUE;
}

extern "C" BOOL KillTimer(HWND hWnd, int id)
{
    CWinRec* w = ownReal(hWnd);
    // Unlike SetTimer this does not refuse a dead window, so its timers can still be removed.
    if (!w)
        return FALSE;
    std::lock_guard<std::mutex> lk(w->queue->mu);
    auto& timers = w->queue->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hWnd && it->id == id) {
            // Erasing invalidates the iterator, so the loop must end here; SetTimer keeps the pair
            // unique, so one match is enough.
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

extern "C" BOOL IsTimerInstalled(HWND hWnd, int id)
{
    CWinRec* w = ownReal(hWnd);
    if (!w)
        return FALSE;
    std::lock_guard<std::mutex> lk(w->queue->mu);
    for (const CTimer& t : w->queue->timers)
        if (t.hwnd == hWnd && t.id == id)
            return TRUE;
    return FALSE;
}

// Sending, posting and taking messages.
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Engine.h"  // screen engine: galFlush
#include "platform/kit/src/Input.h"   // input routing: inputDrain
#include "platform/kit/src/Internal.h"

#include "kit/messages.h"

#include <chrono>

namespace kit {

void serveSent(CSentItem& item)
{
    CWinRec* w = own(item.hwnd);
    int r = w ? deliver(w, item.message, item.wParam, item.lParam) : -1;
    completeSent(item, r);
}

namespace {

// The target's queue and whether the calling thread owns the window; null
// queue for an invalid handle.
std::shared_ptr<CMsgQueue> targetQueue(HWND h, CWinRec** sameThread)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    CWinRec* w = k.windows.get(h);
    if (!w)
        return nullptr;
    if (sameThread)
        *sameThread = w->owner == std::this_thread::get_id() ? w : nullptr;
    return w->queue;
}

bool isLive(HWND h)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    return k.windows.get(h) != nullptr;
}

// Waits for the reply, serving what other threads send to this one meanwhile,
// so two threads sending to each other never deadlock.
void waitForReply(CMsgQueue& me, CSentItem& item)
{
    std::unique_lock<std::mutex> lk(me.mu);
    for (;;) {
        if (item.done)
            return;
        if (!me.sent.empty()) {
            auto in = me.sent.front();
            me.sent.pop_front();
            lk.unlock();
            serveSent(*in);
            lk.lock();
            continue;
        }
        me.cv.wait(lk);
    }
}

// Takes the first message within the filter from a list; drops messages of
// windows that are gone.
bool takeFromList(CMsgQueue& q, std::deque<MSG>& list, int first, int last, bool remove, MSG& out)
{
    std::lock_guard<std::mutex> lk(q.mu);
    for (auto it = list.begin(); it != list.end();) {
        if (!isLive(it->hwnd)) {
            it = list.erase(it);
            continue;
        }
        if (inFilter(it->message, first, last)) {
            out = *it;
            if (remove)
                list.erase(it);
            return true;
        }
        ++it;
    }
    return false;
}

bool hasMatching(const std::deque<MSG>& list, int first, int last)
{
    for (const MSG& m : list)
        if (inFilter(m.message, first, last))
            return true;
    return false;
}

// Blocks until something changed since `seen` or a timer is due.
void waitForWork(CMsgQueue& q, uint64_t seen, int first, int last)
{
    std::unique_lock<std::mutex> lk(q.mu);
    for (;;) {
        if (q.signals != seen || !q.sent.empty() || hasMatching(q.notify, first, last) ||
            hasMatching(q.posted, first, last) || (q.quit && inFilter(MSG_QUIT, first, last)))
            return;
        uint64_t due = inFilter(MSG_TIMER, first, last) ? nextTimerTick(q) : UINT64_MAX;
        if (due <= clock::now())
            return;
        if (due == UINT64_MAX || clock::isManual())
            q.cv.wait(lk);
        else
            q.cv.wait_for(lk, std::chrono::milliseconds(clock::msUntil(due)));
        if (q.dead)
            return;
    }
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" int SendMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWinRec* mine = nullptr;
    std::shared_ptr<CMsgQueue> q = targetQueue(hWnd, &mine);
    if (!q)
        return -1;
    if (mine)
        return deliver(mine, message, wParam, lParam);
    std::shared_ptr<CMsgQueue> me = threadQueue();
    auto item = std::make_shared<CSentItem>();
    item->hwnd = hWnd;
    item->message = message;
    item->wParam = wParam;
    item->lParam = lParam;
    item->replyTo = me;
    if (!q->pushSent(item))
        return -1;
    waitForReply(*me, *item);
    return item->result;
}

extern "C" int SendAsyncMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    CWinRec* w = own(hWnd);
    return w ? deliver(w, message, wParam, lParam) : -1;
}

extern "C" int SendNotifyMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<CMsgQueue> q = targetQueue(hWnd, nullptr);
    if (!q)
        return -1;
    return q->postNotify(MSG{hWnd, message, wParam, lParam, static_cast<unsigned>(clock::now())});
}

extern "C" int PostMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<CMsgQueue> q = targetQueue(hWnd, nullptr);
    if (!q)
        return -1;
    return q->post(MSG{hWnd, message, wParam, lParam, static_cast<unsigned>(clock::now())});
}

extern "C" int PostQuitMessage(HWND hWnd)
{
    std::shared_ptr<CMsgQueue> q = targetQueue(hWnd, nullptr);
    if (!q)
        return -1;
    return q->setQuit(hWnd) ? 0 : -1;
}

extern "C" BOOL PeekMessageEx(PMSG pMsg, HWND hWnd, int iMsgFilterMin, int iMsgFilterMax, BOOL bWait, UINT uRemoveMsg)
{
    if (!pMsg)
        return FALSE;
    *pMsg = MSG{};
    std::shared_ptr<CMsgQueue> q;
    if (hWnd == 0) {
        q = threadQueue();
    } else {
        // Only the owner thread reads a window's queue.
        CWinRec* w = own(hWnd);
        if (!w)
            return FALSE;
        q = w->queue;
    }
    int first = iMsgFilterMin, last = iMsgFilterMax;
    bool remove = uRemoveMsg != PM_NOREMOVE;
    // Nothing new since a full look found nothing, no paint, no timer due: an
    // idle main loop's look costs no lock.
    if (!bWait && first == 0 && last == 0 && q->signals.load() == q->idleSignals && nothingToPaint() &&
        clock::now() < q->idleDue)
        return FALSE;
    for (;;) {
        uint64_t seen;
        {
            std::lock_guard<std::mutex> lk(q->mu);
            seen = q->signals;
        }
        // ---- input routing: raw input from the input engine is routed here ----
        inputDrain();
        // ---- end input routing ----
        while (auto item = q->popSent())
            serveSent(*item);
        if (takeFromList(*q, q->notify, first, last, remove, *pMsg))
            return TRUE;
        if (takeFromList(*q, q->posted, first, last, remove, *pMsg))
            return TRUE;
        {
            std::lock_guard<std::mutex> lk(q->mu);
            if (q->quit && inFilter(MSG_QUIT, first, last)) {
                *pMsg = MSG{q->quitHwnd, MSG_QUIT, 0, 0, static_cast<unsigned>(clock::now())};
                if (remove)
                    q->quit = false;
                return TRUE;
            }
        }
        if (paintStep(first, last, remove, *pMsg))
            return TRUE;
        if (timerStep(*q, first, last, remove, *pMsg))
            return TRUE;
        if (!bWait) {
            if (first == 0 && last == 0) {
                std::lock_guard<std::mutex> lk(q->mu);
                q->idleSignals = seen;
                q->idleDue = nextTimerTick(*q);
            }
            return FALSE;
        }
        waitForWork(*q, seen, first, last);
        if (q->dead)
            return FALSE;
    }
}

extern "C" BOOL GetMessage(PMSG pMsg, HWND hWnd)
{
    if (!PeekMessageEx(pMsg, hWnd, 0, 0, TRUE, PM_REMOVE))
        return FALSE;
    return pMsg->message != MSG_QUIT;
}

extern "C" BOOL TranslateMessage(const MSG*)
{
    // No character messages: nothing needs them.
    return FALSE;
}

extern "C" int DispatchMessage(const MSG* pMsg)
{
    if (!pMsg || pMsg->message == MSG_QUIT)
        return -1;
    CWinRec* w = own(pMsg->hwnd);
    if (!w)
        return -1;
    // ---- screen engine: what the message drew is published when it returns ----
    struct CFlushAfter {
        ~CFlushAfter() { galFlush(); }
    } flushAfter;
    // ---- end screen engine ----
    if (pMsg->message == MSG_TIMER && static_cast<int>(pMsg->wParam) == kCaretTimerId) {
        caretBlink(w);
        return 0;
    }
    if (pMsg->message == MSG_PAINT && isPaintSnapshot(w, pMsg->lParam)) {
        CRecRef ref(w);
        int r = deliver(w, MSG_PAINT, pMsg->wParam, pMsg->lParam);
        // Validated whatever the procedure did, so no paint can loop.
        if (!w->dead)
            validatePaintSnapshot(w);
        return r;
    }
    return deliver(w, pMsg->message, pMsg->wParam, pMsg->lParam);
}

extern "C" WNDPROC GetWndProc(HWND hWnd)
{
    int kind;
    WNDPROC proc;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        CWinRec* w = k.windows.get(hWnd);
        if (!w)
            return nullptr;
        kind = w->kind;
        proc = w->proc;
    }
    return deliveryProc(kind, proc);
}

extern "C" WNDPROC GetMGWndProc(HWND hWnd)
{
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    CWinRec* w = k.windows.get(hWnd);
    return w ? w->proc : nullptr;
}

extern "C" void MainWindowThreadCleanup(HWND hMainWnd)
{
    // Only a window that is gone: its leftovers in this thread's queue go.
    if (isLive(hMainWnd))
        return;
    threadQueue()->forget(hMainWnd);
}

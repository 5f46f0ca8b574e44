/*
 * Carries messages between threads through one queue per thread. What may give a waiting thread
 * work is stored under the queue's mutex, raises signals in the same locked block, and is
 * announced on the condition variable after unlocking. A sent item goes from pushSent to popSent
 * on the receiver's queue, and completeSent then reports the result on the sender's own queue. A
 * registry of weak references lets forEachQueue reach the live queues without prolonging their
 * lives.
 */
#include "platform/kit/src/MsgQueue.h"

#include "kit/messages.h"

#include <algorithm>

namespace kit {

namespace {

struct Registry {
    std::mutex mu;
    std::vector<std::weak_ptr<CMsgQueue>> queues;
};

Registry& registry()
{
    // Never destroyed: thread-exit handlers of late threads still reach it.
    static Registry* r = new Registry;
    return *r;
}

// Ends the thread's queue when the thread ends.
struct ThreadQueueHolder {
    std::shared_ptr<CMsgQueue> q;
    ~ThreadQueueHolder()
    {
        // Other threads may still hold this queue, so it is marked dead, which makes their later
        // posts fail instead of piling up unread.
        if (q)
            q->clear(true);
    }
};

thread_local ThreadQueueHolder t_holder;

}  // namespace

int CMsgQueue::post(const MSG& m)
{
    {
        std::lock_guard<std::mutex> lk(mu);
        if (dead)
            return -1;
        if (posted.size() >= KIT_MAX_POSTED)
            return -2;
        posted.push_back(m);
        ++signals;
    }
    cv.notify_all();
    return 0;
}

int CMsgQueue::postNotify(const MSG& m)
{
    {
        std::lock_guard<std::mutex> lk(mu);
        if (dead)
            return -1;
        // Unlike the posted list this one has no size limit, so -2 is not a possible result here.
        notify.push_back(m);
        ++signals;
    }
    cv.notify_all();
    return 0;
}

bool CMsgQueue::pushSent(const std::shared_ptr<CSentItem>& item)
{
    {
        std::lock_guard<std::mutex> lk(mu);
        if (dead)
            return false;
        sent.push_back(item);
        ++signals;
    }
    cv.notify_all();
    return true;
}

bool CMsgQueue::setQuit(HWND hwnd)
{
    {
        std::lock_guard<std::mutex> lk(mu);
        if (dead)
            return false;
        quit = true;
        quitHwnd = hwnd;
        ++signals;
    }
    cv.notify_all();
    return true;
}

std::shared_ptr<CSentItem> CMsgQueue::popSent()
{
    std::lock_guard<std::mutex> lk(mu);
    if (sent.empty())
        return nullptr;
    auto item = sent.front();
    // Once popped, the item is out of reach of clear(), so its sender stays unanswered until
    // completeSent is called for it.
    sent.pop_front();
    return item;
}

void CMsgQueue::wake()
{
    {
        std::lock_guard<std::mutex> lk(mu);
        ++signals;
    }
    cv.notify_all();
}

void CMsgQueue::forget(HWND hwnd)
{
    // Sent items for hwnd stay queued, because their senders still wait for an answer.
    std::lock_guard<std::mutex> lk(mu);
    auto isFor = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
    notify.erase(std::remove_if(notify.begin(), notify.end(), isFor), notify.end());
    posted.erase(std::remove_if(posted.begin(), posted.end(), isFor), posted.end());
    timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const CTimer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

void CMsgQueue::clear(bool end)
{
    std::deque<std::shared_ptr<CSentItem>> waiting;
    {
        std::lock_guard<std::mutex> lk(mu);
        if (end)
            dead = true;
        // Taken out under the lock but completed after it: completeSent locks the sender's queue,
        // and two queues clearing at once could otherwise block each other.
        waiting.swap(sent);
        notify.clear();
        posted.clear();
        timers.clear();
        quit = false;
        quitHwnd = 0;
        ++signals;
    }
    for (auto& item : waiting)
        completeSent(*item, -1);
    cv.notify_all();
}

std::shared_ptr<CMsgQueue> threadQueue()
{
    if (!t_holder.q) {
        t_holder.q = std::make_shared<CMsgQueue>(std::this_thread::get_id());
        Registry& r = registry();
        std::lock_guard<std::mutex> lk(r.mu);
        r.queues.erase(std::remove_if(r.queues.begin(), r.queues.end(),
                                      [](const std::weak_ptr<CMsgQueue>& w) { return w.expired(); }),
                       r.queues.end());
        r.queues.push_back(t_holder.q);
    }
    return t_holder.q;
}

void forEachQueue(const std::function<void(CMsgQueue&)>& f)
{
    // The strong references keep the queues alive during the calls, and f runs without the
    // registry lock, so it may itself call threadQueue().
    std::vector<std::shared_ptr<CMsgQueue>> live;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lk(r.mu);
        for (auto& w : r.queues)
            if (auto q = w.lock())
                live.push_back(q);
    }
    for (auto& q : live)
        f(*q);
}

void wakeAllQueues()
{
    forEachQueue([](CMsgQueue& q) { q.wake(); });
}

void completeSent(CSentItem& item, int result)
{
    // Own reference, so the queue outlives the notify below even if the sender sees done and lets
    // go of the item.
    std::shared_ptr<CMsgQueue> q = item.replyTo;
    {
        std::lock_guard<std::mutex> lk(q->mu);
        item.result = result;
        item.done = true;
        ++q->signals;
    }
    q->cv.notify_all();
}

}  // namespace kit

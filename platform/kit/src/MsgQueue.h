// The message queue of one thread: messages sent from other threads, the
// notify list, the posted list, the quit flag and the thread's timers.
#pragma once

#include "kit/types.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

class CMsgQueue;

// A message sent from another thread; the sender waits on its own queue.
struct CSentItem {
    HWND hwnd = 0;
    int message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int result = -1;
    bool done = false;
    std::shared_ptr<CMsgQueue> replyTo;
};

struct CTimer {
    HWND hwnd = 0;
    int id = 0;
    uint64_t speed = 1;
    uint64_t next = 0;  // tick of the next expiry
};

class CMsgQueue {
public:
    explicit CMsgQueue(std::thread::id owner) : owner(owner) {}

    // 0, -1 when the owner thread has ended, -2 when the posted list is full.
    int post(const MSG& m);
    int postNotify(const MSG& m);
    // False when the owner thread has ended.
    bool pushSent(const std::shared_ptr<CSentItem>& item);
    // Sets the quit flag; false when the owner thread has ended.
    bool setQuit(HWND hwnd);
    std::shared_ptr<CSentItem> popSent();
    // Wakes the owner thread if it waits for work.
    void wake();
    // Drops everything queued for hwnd and its timers.
    void forget(HWND hwnd);
    // Fails waiting senders and drops messages, timers and the quit flag;
    // with `end` nothing is accepted afterwards.
    void clear(bool end);

    std::mutex mu;
    std::condition_variable cv;
    std::deque<std::shared_ptr<CSentItem>> sent;
    std::deque<MSG> notify;
    std::deque<MSG> posted;
    bool quit = false;
    HWND quitHwnd = 0;
    std::vector<CTimer> timers;
    bool dead = false;
    // Bumped under mu by everything that may give a waiting owner work, so a
    // waiter never misses a change made between its look and its wait; read
    // without mu by the owner's quick look.
    std::atomic<uint64_t> signals{0};
    // The owner's: the signals and the next timer tick when its last full
    // look found nothing, so that a look with nothing new takes no lock.
    uint64_t idleSignals = UINT64_MAX;
    uint64_t idleDue = 0;
    const std::thread::id owner;
};

// The calling thread's queue, made on first use.
std::shared_ptr<CMsgQueue> threadQueue();
void forEachQueue(const std::function<void(CMsgQueue&)>& f);
// Wakes every thread waiting in its queue (the manual clock moved).
void wakeAllQueues();
void completeSent(CSentItem& item, int result);

}  // namespace kit

// Status events: setting changes the engine makes on its own, moved onto the
// instance's status-event thread, each run there as one complete write
// transaction. Every queue keeps a 32-bit status word, one bit per kind of
// event; a sub-queue is summarised by one bit of its parent's word.
// Lock order: a sub-queue's lock before its parent's.
// A queue outlives the events fired into it; a sub-queue goes before its parent.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Thread.h"

class CStatusEvent;
class CBoolParameter;
class CEnumParameter;
class CParameter;

class CStatusEventQueue {
public:
    CStatusEventQueue();
    // Empties the queue; the events belong to their creators.
    virtual ~CStatusEventQueue();
    CStatusEventQueue(const CStatusEventQueue&) = delete;
    CStatusEventQueue& operator=(const CStatusEventQueue&) = delete;

    virtual void AddEvent(CStatusEvent* event) = 0;
    // Runs the oldest queued event (outside the lock), then sets or clears its
    // status bit when the event updates one and its write was not refused (a
    // refused start sets no bit). Nothing when the queue is empty.
    virtual void processEvents();

    // Read without a lock by the remote status query.
    uint32_t getStatus() const { return m_status.load(); }
    void Reset() { m_status.store(0); }

    // Drops every queued reference to the event (an event going away).
    void RemoveEvent(CStatusEvent* event);
    // Nothing is queued and no event taken from the queue is still running.
    bool IsIdle();
    // True when every status word above this queue already reads what its
    // events did: always for a queue of its own thread; for a sub-queue, once
    // its parent has run every announcement of it.
    virtual bool IsSummarised() const { return true; }

protected:
    std::deque<CStatusEvent*> m_queue;
    COSMutex m_lock;
    bool m_bRunning = false;  // an event taken from the queue runs (m_lock)

private:
    std::atomic<uint32_t> m_status;
};

// The instance's queue with its own thread: one wake-up per firing, one event
// per wake-up.
class CStatusEventQueueHead : public CThread, public CStatusEventQueue {
public:
    CStatusEventQueueHead();
    ~CStatusEventQueueHead() override;

    // Ends the thread after the event it is running; queued events stay queued.
    void Stop(bool wait) override;
    void Run(void* arg) override;
    void AddEvent(CStatusEvent* event) override;

private:
    COSSemaphore m_wake;
};

class CStatusEventQueueSub;

class CStatusEvent {
public:
    // With a bit: the queue sets or clears it after each run (getAction).
    CStatusEvent(CStatusEventQueue* queue, uint8_t bit);
    explicit CStatusEvent(CStatusEventQueue* queue);
    // Withdraws any firing still queued.
    virtual ~CStatusEvent();
    CStatusEvent(const CStatusEvent&) = delete;
    CStatusEvent& operator=(const CStatusEvent&) = delete;

    virtual void Execute() = 0;
    // The value of the status bit after the event ran.
    virtual bool getAction() = 0;

    // Queues the event; each firing runs once, even if fired again before it
    // ran. Returns the firing's number, for IsCarriedOut.
    uint64_t FireEvent();
    // True once the numbered firing (and every one before it) has run, the
    // status words read what it did, and what it wrote has been taken up by
    // whoever carries it out on another thread (a trigger's or a sequence's
    // next tick pass). Any thread may ask.
    bool IsCarriedOut(uint64_t firing) const;
    uint64_t getFired() const { return m_nFired.load(); }
    // A firing now would change nothing: its queue is idle, every firing of
    // it so far is carried out, and what it sets already reads so (a stop of
    // a stopped test). Never for a kind that does not know; any thread may ask.
    virtual bool Holds() { return false; }
    // Whether the numbered firing's write has been voted, taken or refused,
    // or its run has ended (a kind that votes nothing): from then on Refused
    // tells its outcome. The vote needs no tick pass. Any thread may ask.
    bool IsVoted(uint64_t firing) const { return m_nVoted.load() >= firing || m_nRun.load() >= firing; }
    // Whether the numbered firing's write was refused by the vote (as soon as
    // its run knows), with the refusal's message in *reason when given. Only
    // the last refused firing is kept. Any thread may ask.
    bool Refused(uint64_t firing, std::string* reason = nullptr) const;
    // Whether a firing now would be refused: a trial of its write, rolled
    // back whatever the vote and logged nowhere, the message in *reason.
    // Never for a kind that writes nothing. The calling thread holds no
    // transaction of the group.
    virtual bool WouldBeRefused(std::string* /*reason*/) { return false; }

    uint8_t getStatusBit() const { return m_nStatusBit; }
    bool getUpdateStatus() const { return m_bUpdateStatus; }

protected:
    // Whether what the event wrote still waits for another thread; the base
    // writes nothing that waits.
    virtual bool IsPending() const { return false; }
    // For Execute: the run's write as one transaction of the parameter's
    // manager, write() inside it, then the vote. A refusal is rolled back,
    // its message left in the manager's error logger; Refused then tells it,
    // and the status bit stays as it was. A vote that passed is told by
    // IsVoted before the write is carried out. Nothing without a manager.
    void WriteAsTransaction(CParameter* parameter, uint8_t group, const std::function<void()>& write);

    CStatusEventQueue* m_pQueue;
    uint8_t m_nStatusBit;
    bool m_bUpdateStatus;

private:
    friend class CStatusEventQueue;
    std::atomic<uint64_t> m_nFired{0};
    std::atomic<uint64_t> m_nRun{0};    // firings run, status bit updated
    std::atomic<uint64_t> m_nVoted{0};  // the last firing voted (queue's thread)
    mutable COSMutex m_refusalLock;
    uint64_t m_nRefused = 0;  // the last firing refused (m_refusalLock)
    std::string m_refusal;    // its message (m_refusalLock)
};

// Writes a fixed value into a bool parameter; the status bit ends equal to it
// once the vote passed, and a refusal leaves it as it was.
class CBoolStatusEvent : public CStatusEvent {
public:
    CBoolStatusEvent(CStatusEventQueue* queue, uint8_t bit, CBoolParameter* parameter, bool value, uint8_t group);

    void Execute() override;
    bool getAction() override { return m_bValue; }
    // Its parameter and its status bit read its value.
    bool Holds() override;
    bool WouldBeRefused(std::string* reason) override;

protected:
    // An executable of the parameter has yet to carry out its change.
    bool IsPending() const override;

private:
    CBoolParameter* m_pParameter;
    bool m_bValue;
    uint8_t m_nGroup;
};

// Writes a fixed value into an enum parameter; no status bit.
class CEnumStatusEvent : public CStatusEvent {
public:
    CEnumStatusEvent(CStatusEventQueue* queue, CEnumParameter* parameter, int32_t value, uint8_t group);

    void Execute() override;
    bool getAction() override { return false; }

protected:
    bool IsPending() const override;

private:
    CEnumParameter* m_pParameter;
    int32_t m_nValue;
    uint8_t m_nGroup;
};

// Announces one event of a sub-queue in the parent queue and runs it there;
// the parent's bit is on while the sub-queue's word is not 0.
class CSubStatusEvent : public CStatusEvent {
public:
    CSubStatusEvent(CStatusEventQueue* parent, uint8_t bit, CStatusEventQueueSub* sub);

    void Execute() override;
    bool getAction() override;

private:
    CStatusEventQueueSub* m_pSub;
};

// A queue with its own status word that runs on its parent's thread.
class CStatusEventQueueSub : public CStatusEventQueue {
public:
    CStatusEventQueueSub(CStatusEventQueue* parent, uint8_t parentBit);
    ~CStatusEventQueueSub() override;

    void AddEvent(CStatusEvent* event) override;
    bool IsSummarised() const override;

private:
    CSubStatusEvent m_subEvent;  // holds the parent and its bit
};

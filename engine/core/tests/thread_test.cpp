/*
 * Tests threads, semaphores and mutexes with bodies that really run concurrently. Small thread
 * classes do one simple thing each; a test starts one, often waits for an atomic counter to show
 * how far the body got, then stops or joins it and checks flags and counts. Each thread class
 * calls Stop(true) in its own destructor, so a test that leaves early still joins. Several bodies
 * block until woken, so a lost wake-up shows as a test that does not end.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/Thread.h"

namespace {

// Loops on ShouldRun with long sleeps: only a Stop that wakes the sleep lets a
// test end before its time limit.
class CSleepyThread : public CThread {
public:
    explicit CSleepyThread(unsigned long sleepMs = 3600000) : CThread(20), m_sleepMs(sleepMs) {}
    // Stopping has to happen in the most derived destructor: once it returns, m_sleepMs and the
    // Run override are gone while the thread might still use them.
    ~CSleepyThread() override { Stop(true); }

    void Run(void*) override
    {
        ++starts;
        while (ShouldRun()) {
            ++loops;
            Sleep(m_sleepMs);
        }
    }

    std::atomic<int> starts{0};
    std::atomic<int> loops{0};

private:
    unsigned long m_sleepMs;
};

class CThrowingThread : public CThread {
public:
    CThrowingThread() : CThread(1) {}
    ~CThrowingThread() override { Stop(true); }
    void Run(void*) override
    {
        ++runs;
        throw std::runtime_error("body failed");
    }
    std::atomic<int> runs{0};
};

// Blocks on a semaphore; its Stop wakes the wait first.
class CWaitingThread : public CThread {
public:
    CWaitingThread() : CThread(30), m_sem(0) {}
    ~CWaitingThread() override { Stop(true); }

    void Run(void*) override
    {
        while (ShouldRun()) {
            m_sem.Wait();
            ++wakeups;
        }
    }
    // The run flag first, then the wake-up: released first, the wake-up
    // could be taken by a pass that still sees the flag set and waits again.
    void Stop(bool wait) override
    {
        // An object that isn't running gets no release, which would otherwise stay counted in
        // m_sem and let a later run's first wait pass at once.
        if (!IsRunning())
            return;
        CThread::Stop(false);
        m_sem.Release();
        if (wait)
            WaitForStop();
    }

    std::atomic<int> wakeups{0};

private:
    COSSemaphore m_sem;
};

class CArgThread : public CThread {
public:
    CArgThread() : CThread(5) {}
    ~CArgThread() override { Stop(true); }
    void Run(void* arg) override
    {
        seen = arg;
        policy = sched_getscheduler(0);
    }
    void* seen = nullptr;
    int policy = -1;
};

void WaitUntil(const std::atomic<int>& value, int atLeast)
{
    while (value.load() < atLeast)
        CThread::Sleep(1);
}

TEST(Thread, StopWakesASleepingThreadAndJoinsIt)
{
    CSleepyThread thread;
    thread.Start(nullptr);
    WaitUntil(thread.loops, 1);
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.ShouldRun());
    thread.Stop(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.ShouldRun());
    // The woken body goes back to ShouldRun, finds it false and leaves before another ++loops.
    EXPECT_EQ(thread.loops.load(), 1);
}

TEST(Thread, StopWithoutWaitEndsTheThreadCooperatively)
{
    CSleepyThread thread;
    thread.Start(nullptr);
    WaitUntil(thread.loops, 1);
    thread.Stop(false);
    EXPECT_FALSE(thread.ShouldRun());
    thread.WaitForStop();
    EXPECT_FALSE(thread.IsRunning());
}

// The wake-up of one run's Stop must not end a sleep of the next run.
TEST(Thread, StopWakesTheSleepOfARestartedThreadAndOnlyIt)
{
    CSleepyThread thread;
    thread.Start(nullptr);
    WaitUntil(thread.loops, 1);
    thread.Stop(true);
    thread.Start(nullptr);
    WaitUntil(thread.loops, 2);
    EXPECT_TRUE(thread.IsRunning());
    thread.Stop(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.starts.load(), 2);
    // A restart does not reset loops: one pass from each run makes 2. A leftover wake-up would cut
    // the second hour-long sleep short and push the count to 3.
    EXPECT_EQ(thread.loops.load(), 2);
}

// Holds its body on a semaphore that only the test releases.
class CHeldThread : public CThread {
public:
    CHeldThread() : CThread(1), release(0) {}
    ~CHeldThread() override
    {
        // The inherited Stop knows nothing of this semaphore, so without this release the join
        // would wait for good on a body still held.
        release.Release();
        Stop(true);
    }
    void Run(void*) override { release.Wait(); }
    COSSemaphore release;
};

TEST(Thread, BoundedWaitGivesUpOnAThreadThatHoldsOnAndJoinsOneThatEnded)
{
    CHeldThread thread;
    thread.Start(nullptr);
    thread.Stop(false);
    // The body never looks at the run flag that Stop(false) cleared, so the thread still counts as
    // running after the bounded wait gives up.
    EXPECT_FALSE(thread.WaitForStop(10)) << "the body still holds";
    EXPECT_TRUE(thread.IsRunning());
    thread.release.Release();
    EXPECT_TRUE(thread.WaitForStop(30000));
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.WaitForStop(0)) << "an ended thread at once";
}

TEST(Thread, StopOnAStoppedObjectDoesNothing)
{
    CSleepyThread thread;
    thread.Stop(true);
    thread.Stop(false);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.ShouldRun());
}

TEST(Thread, StopRightAfterStartIsNotLost)
{
    // There is no WaitUntil here, so Stop may come before Run has begun. A stop forgotten at that
    // point would leave an hour-long sleep to join; fifty rounds give the overlap more chances.
    for (int i = 0; i < 50; ++i) {
        CSleepyThread thread;
        thread.Start(nullptr);
        thread.Stop(true);
        EXPECT_FALSE(thread.IsRunning());
    }
}

TEST(Thread, ThrowingRunEndsQuietlyAndTheObjectCanStartAgain)
{
    CThrowingThread thread;
    thread.Start(nullptr);
    thread.WaitForStop();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.ShouldRun());
    thread.Start(nullptr);
    thread.WaitForStop();
    EXPECT_EQ(thread.runs.load(), 2);
}

TEST(Thread, StartWhileRunningStartsNoSecondThread)
{
    CSleepyThread thread;
    thread.Start(nullptr);
    WaitUntil(thread.starts, 1);
    thread.Start(nullptr);
    thread.Stop(true);
    EXPECT_EQ(thread.starts.load(), 1);
}

TEST(Thread, OverriddenStopWakesASemaphoreWait)
{
    CWaitingThread thread;
    thread.Start(nullptr);
    // If the stop comes first, Run finds the flag cleared; if the body is at its wait or about to
    // reach it, the semaphore keeps the release for it.
    thread.Stop(true);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, DestroyingARunningThreadStopsAndJoinsIt)
{
    auto* thread = new CSleepyThread();
    thread->Start(nullptr);
    WaitUntil(thread->loops, 1);
    delete thread;  // joined: nothing left running that touches the freed object
}

TEST(Thread, PassesTheArgumentAndKeepsTheStartersScheduling)
{
    CArgThread thread;
    int value = 7;
    thread.Start(&value);
    thread.WaitForStop();
    EXPECT_EQ(thread.seen, &value);
    // Zero means the calling thread, so policy was read inside the new thread and is compared with
    // that of the test's own.
    EXPECT_EQ(thread.policy, sched_getscheduler(0));
}

TEST(Thread, SleepOutsideAnEngineThreadSleeps)
{
    CThread::Sleep(1);
}

TEST(Semaphore, WaitBlocksUntilReleaseAndCountsPastTheMaximum)
{
    COSSemaphore sem(0, 100);
    std::atomic<int> passed{0};
    // taker is declared after sem and passed, so it is destroyed, and joined, before the objects
    // it refers to.
    class CTaker : public CThread {
    public:
        CTaker(COSSemaphore& s, std::atomic<int>& p) : CThread(0), m_s(s), m_p(p) {}
        ~CTaker() override { Stop(true); }
        void Run(void*) override
        {
            m_s.Wait();
            ++m_p;
        }
        COSSemaphore& m_s;
        std::atomic<int>& m_p;
    } taker(sem, passed);
    taker.Start(nullptr);
    EXPECT_EQ(passed.load(), 0);
    sem.Release();
    taker.WaitForStop();
    EXPECT_EQ(passed.load(), 1);
    EXPECT_EQ(sem.getValue(), 0);
    // Starting from 0, 101 releases go one past the 100 given to the constructor, and the extra
    // one is counted too.
    for (int i = 0; i < 101; ++i)
        sem.Release();
    EXPECT_EQ(sem.getValue(), 101);
}

TEST(Mutex, ExcludesConcurrentUpdates)
{
    COSMutex mutex;
    long counter = 0;
    class CAdder : public CThread {
    public:
        CAdder(COSMutex& m, long& c) : CThread(0), m_m(m), m_c(c) {}
        ~CAdder() override { Stop(true); }
        void Run(void*) override
        {
            for (int i = 0; i < 20000; ++i) {
                m_m.Wait();
                // ++ on a plain long reads, adds and writes back; without the mutex both threads
                // could write the same result and the total fall below 2 * 20000.
                ++m_c;
                m_m.Release();
            }
        }
        COSMutex& m_m;
        long& m_c;
    } a(mutex, counter), b(mutex, counter);
    a.Start(nullptr);
    b.Start(nullptr);
    a.WaitForStop();
    b.WaitForStop();
    EXPECT_EQ(counter, 40000);
}

// The guard gives the mutex back on every way out of its scope; try_lock
// tells a free mutex from a held one without blocking.
TEST(MutexGuard, ReleasesOnEveryPathOut)
{
    COSMutex mutex;
    struct SPath {
        const char* name;
        std::function<void(COSMutex&)> leave;
    };
    const SPath paths[] = {
        {"end of scope", [](COSMutex& m) { COSMutexGuard guard(m); }},
        {"early return",
         [](COSMutex& m) {
             auto body = [&m](bool early) {
                 COSMutexGuard guard(m);
                 if (early)
                     return;
                 ADD_FAILURE() << "not reached";
             };
             body(true);
         }},
        {"exception",
         [](COSMutex& m) {
             try {
                 COSMutexGuard guard(m);
                 throw std::runtime_error("refused");
             } catch (const std::runtime_error&) {
             }
         }},
        {"early unlock of a unique_lock",
         [](COSMutex& m) {
             std::unique_lock<COSMutex> lock(m);
             // After this the lock no longer owns the mutex, so its destructor does not unlock a
             // second time.
             lock.unlock();
             EXPECT_TRUE(m.try_lock());
             m.unlock();
         }},
    };
    for (const SPath& path : paths) {
        SCOPED_TRACE(path.name);
        path.leave(mutex);
        // An ASSERT, because going on after a failure would unlock a mutex that this try did not
        // get.
        ASSERT_TRUE(mutex.try_lock());
        // Held now: a second try fails rather than blocking.
        EXPECT_FALSE(mutex.try_lock());
        mutex.unlock();
    }
}

TEST(GlobalMutex, OpensCountsAndUnlinks)
{
    // The process id keeps test programs that run at the same time off each other's semaphore.
    const std::string name = "ostrum_core_test_" + std::to_string(getpid());
    {
        COSGlobalMutex mutex(name.c_str(), 1);
        EXPECT_EQ(mutex.getValue(), 1);
        mutex.Wait();
        EXPECT_EQ(mutex.getValue(), 0);
        mutex.Release();
        EXPECT_EQ(mutex.getValue(), 1);
    }
    // The inner scope has ended the object's life by now; the name is system-wide and would
    // outlast the process without this call.
    COSGlobalMutex::Unlink(name.c_str());
}

TEST(GlobalMutex, FailedOpenLeavesAnObjectThatDoesNothing)
{
    // A slash inside the name is not a valid semaphore name.
    COSGlobalMutex mutex("ostrum/bad/name", 1);
    mutex.Wait();
    mutex.Release();
    // Neither the initial value 1 nor the release leaves a trace: after a failed open the value
    // reads 0, and Wait has returned instead of blocking.
    EXPECT_EQ(mutex.getValue(), 0);
}

}  // namespace

// Thin threading layer: thread base, process-local mutex, counting semaphore,
// named semaphore usable between processes.
#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

// Thread base. Subclasses give Run a body that loops while ShouldRun() is true.
// Threads stop cooperatively: Stop clears the run flag and wakes a CThread::Sleep
// of this thread; it never cancels the thread. A subclass that blocks elsewhere
// (a semaphore, a socket) overrides Stop to call CThread::Stop(false) first and
// then wake its thread, so that the wake-up cannot be taken by a pass that still
// sees the flag set. A subclass whose Run uses its own members must Stop(true) in its
// own destructor: the base destructor runs after those members are gone.
// The priority is recorded and not applied: the thread inherits the scheduling
// of the thread that starts it.
class CThread {
public:
    explicit CThread(int priority);
    virtual ~CThread();

    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Starts a thread that runs Run(arg). Ignored while a thread of this object
    // still runs (one object never owns two threads).
    void Start(void* arg);
    // Clears the run flag and wakes the thread; with wait, returns once the
    // thread has ended and been joined. Never called from Run with wait=true
    // to any effect beyond clearing the flag.
    virtual void Stop(bool wait);
    // Thread body; the base does nothing.
    virtual void Run(void* arg);

    bool ShouldRun() const { return m_bRun.load(); }
    bool IsRunning() const { return m_bRunning.load(); }
    // Blocks until the thread has ended (no time limit), then joins it.
    void WaitForStop();
    // The same for at most ms milliseconds: true, joined, once it has ended;
    // false when it still runs then.
    bool WaitForStop(unsigned long ms);

    // Suspends the caller for ms milliseconds. On an engine thread the sleep ends
    // early when the thread is asked to stop.
    static void Sleep(unsigned long ms);
    // True on an engine thread that has been asked to stop; false on any other
    // thread. Lets a wait deep inside a thread's work give up at a stop.
    static bool StopRequested();

    const pthread_t* GetThread() const { return &m_hThread; }

    // Real-time scheduling helpers; no engine code uses them.
    static int setPriority(int priority);
    static int getPriority();
    static int taskLock();
    static void taskUnlock(int previous);

private:
    struct SStart {
        CThread* pThread;
        void* pArg;
    };

    static void* StartRoutine(void* start);
    void Join();
    void CloseWakeFd();

    std::atomic<bool> m_bRun;
    pthread_t m_hThread;
    pthread_attr_t m_attr;
    SStart m_start;
    int m_nPriority;

    std::atomic<bool> m_bRunning;  // true from Start until Run has returned
    bool m_bJoinable;              // a thread was created and not yet joined
    std::mutex m_joinMutex;        // guards m_hThread/m_bJoinable between Start, Stop and the destructor
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;  // signalled on Stop and when the thread ends
    // Readable once Stop is called: Sleep waits on it in one system call. Made
    // by Start and closed when Run returns, both under m_wakeMutex; -1 when
    // none could be made (Sleep then waits on m_wake).
    int m_nWakeFd;
};

// Process-local mutex with default attributes (not recursive). Hold it with
// COSMutexGuard (or any standard lock: lock and unlock are Wait and Release,
// try_lock takes it only when free), so that no return or exception leaves
// it taken.
class COSMutex {
public:
    COSMutex();
    ~COSMutex();
    COSMutex(const COSMutex&) = delete;
    COSMutex& operator=(const COSMutex&) = delete;

    void Wait();
    void Release();

    void lock() { Wait(); }
    void unlock() { Release(); }
    bool try_lock();

private:
    pthread_mutex_t m_mutex;
};

// Takes the mutex for the rest of the scope: COSMutexGuard guard(m_mutex);
using COSMutexGuard = std::lock_guard<COSMutex>;

// Unnamed, process-private counting semaphore.
class COSSemaphore {
public:
    explicit COSSemaphore(int initial);
    COSSemaphore(int initial, int maximum);  // the maximum is accepted and not applied
    ~COSSemaphore();
    COSSemaphore(const COSSemaphore&) = delete;
    COSSemaphore& operator=(const COSSemaphore&) = delete;

    void Wait();
    void Release();
    int getValue();

private:
    sem_t m_sem;
};

// Named POSIX semaphore used as a lock between processes. When opening fails
// the object stays without a handle and its operations do nothing.
class COSGlobalMutex {
public:
    COSGlobalMutex(const char* name, int initial);
    ~COSGlobalMutex();
    COSGlobalMutex(const COSGlobalMutex&) = delete;
    COSGlobalMutex& operator=(const COSGlobalMutex&) = delete;

    void Wait();
    void Release();
    int getValue();

    static void Unlink(const char* name);

private:
    sem_t* m_pSem;
    std::string m_name;  // "/" + the given name
};

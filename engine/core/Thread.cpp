/*
 * Wraps a POSIX thread whose body is the overridden Run, along with a mutex and counting
 * semaphores, unnamed and named. Stop is only a request: it clears m_bRun and wakes a thread that
 * is in Sleep, and the body has to notice and return by itself. Changes to the flags and the wake
 * descriptor are made under m_wakeMutex, and the thread handle is guarded by m_joinMutex; where
 * both are held, m_joinMutex is taken first. A finished thread stays joinable until Join or the
 * next Start collects it.
 */
#include "engine/core/Thread.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace {
// The engine thread running on the calling OS thread, so that Sleep can be woken by Stop.
thread_local CThread* t_pCurrent = nullptr;
}  // namespace

CThread::CThread(int priority)
    : m_bRun(false), m_hThread(), m_attr(), m_start{this, nullptr}, m_nPriority(priority), m_bRunning(false),
      m_bJoinable(false), m_nWakeFd(-1)
{
}

// A derived class's members are gone by now, so a class whose Run uses them has to stop the thread
// in its own destructor. Join is still needed because Stop returns early for a thread that ended
// by itself.
CThread::~CThread()
{
    CThread::Stop(true);
    Join();
}

void CThread::Start(void* arg)
{
    std::lock_guard<std::mutex> joinLock(m_joinMutex);
    if (m_bRunning.load())
        return;
    // The previous thread ended without being joined; overwriting its handle would leak its
    // resources.
    if (m_bJoinable) {
        pthread_join(m_hThread, nullptr);
        m_bJoinable = false;
    }
    m_start.pThread = this;
    m_start.pArg = arg;
    pthread_attr_init(&m_attr);
    sched_param param{};
    param.sched_priority = m_nPriority;
    // Inherited scheduling stays the default, so the priority is recorded only.
    pthread_attr_setschedparam(&m_attr, &param);
    pthread_attr_setdetachstate(&m_attr, PTHREAD_CREATE_JOINABLE);
    // Set before the thread exists so that a Stop right after Start is not lost.
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        // Non-blocking, so that Stop cannot hang in its write while it holds m_wakeMutex.
        m_nWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        m_bRun = true;
        m_bRunning = true;
    }
    if (pthread_create(&m_hThread, &m_attr, &CThread::StartRoutine, &m_start) == 0) {
        m_bJoinable = true;
    } else {
        // Undoes the flags, or WaitForStop would wait for a thread that was never created.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        CloseWakeFd();
        m_bRun = false;
        m_bRunning = false;
    }
    pthread_attr_destroy(&m_attr);
}

void* CThread::StartRoutine(void* start)
{
    SStart* pStart = static_cast<SStart*>(start);
    CThread* self = pStart->pThread;
    t_pCurrent = self;
    try {
        self->Run(pStart->pArg);
    } catch (...) {
        // A failing thread body ends its thread quietly.
    }
    t_pCurrent = nullptr;
    {
        // Closing under the lock means Stop either writes to the open descriptor or finds -1, not
        // a number that has been reused.
        std::lock_guard<std::mutex> lock(self->m_wakeMutex);
        self->CloseWakeFd();
        self->m_bRun = false;
        self->m_bRunning = false;
    }
    // The object still exists here when another thread destroys it: the destructor joins, and the
    // join returns only after this function has.
    self->m_wake.notify_all();
    return nullptr;
}

void CThread::Run(void*) {}

void CThread::Stop(bool wait)
{
    if (!m_bRunning.load())
        return;
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_bRun = false;
        if (m_nWakeFd >= 0) {
            // Sleep polls the descriptor without reading it, so one write keeps it readable until
            // the thread ends.
            const uint64_t one = 1;
            (void)!write(m_nWakeFd, &one, sizeof one);
        }
    }
    m_wake.notify_all();
    if (wait)
        WaitForStop();
}

void CThread::CloseWakeFd()
{
    if (m_nWakeFd >= 0)
        close(m_nWakeFd);
    m_nWakeFd = -1;
}

void CThread::WaitForStop()
{
    if (t_pCurrent == this)
        return;  // a thread cannot wait for its own end
    {
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        m_wake.wait(lock, [this] { return !m_bRunning.load(); });
    }
    // Called with m_wakeMutex released: Start takes m_joinMutex and then m_wakeMutex, and the
    // opposite order here could deadlock.
    Join();
}

// False means the time ran out or the thread asked about itself. A timeout cancels nothing: the
// thread runs on and can be waited for again.
bool CThread::WaitForStop(unsigned long ms)
{
    if (t_pCurrent == this)
        return false;
    {
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        if (!m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_bRunning.load(); }))
            return false;
    }
    Join();
    return true;
}

void CThread::Join()
{
    if (t_pCurrent == this)
        return;
    // Joining a thread twice is undefined, so of several waiters the first one joins and the
    // others find m_bJoinable cleared. A thread still running is left alone rather than waited
    // for.
    std::lock_guard<std::mutex> joinLock(m_joinMutex);
    if (m_bJoinable && !m_bRunning.load()) {
        pthread_join(m_hThread, nullptr);
        m_bJoinable = false;
        m_hThread = pthread_t();
    }
}

void CThread::Sleep(unsigned long ms)
{
    CThread* self = t_pCurrent;
    const auto duration = std::chrono::milliseconds(ms);
    // A thread not started through this class has no run flag, so it sleeps the full time.
    if (self == nullptr) {
        std::this_thread::sleep_for(duration);
        return;
    }
    // Only this thread closes its descriptor, after Run: it stays open here.
    const int fd = self->m_nWakeFd;
    // Without a descriptor, as when eventfd failed in Start, the wait uses the condition that Stop
    // also notifies.
    if (fd < 0) {
        std::unique_lock<std::mutex> lock(self->m_wakeMutex);
        self->m_wake.wait_for(lock, duration, [self] { return !self->m_bRun.load(); });
        return;
    }
    // A Stop after this check still makes the descriptor readable.
    if (!self->m_bRun.load())
        return;
    const auto due = std::chrono::steady_clock::now() + duration;
    int64_t left = static_cast<int64_t>(ms);
    for (;;) {
        pollfd wake{fd, POLLIN, 0};
        // poll takes an int, so longer waits go in pieces: 3000000000 ms first polls for
        // 2147483647, then for the roughly 852516353 left. Only a timeout of the last piece ends
        // the sleep.
        const bool whole = left <= INT_MAX;
        const int ready = poll(&wake, 1, whole ? static_cast<int>(left) : INT_MAX);
        if (ready > 0 || !self->m_bRun.load() || (ready == 0 && whole) || (ready < 0 && errno != EINTR))
            return;
        // Cut short by a signal, or a wait longer than one poll takes.
        left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return;
    }
}

// Lets code without access to the thread object ask about the thread it runs on; false on a thread
// this class did not start.
bool CThread::StopRequested()
{
    const CThread* self = t_pCurrent;
    return self != nullptr && !self->m_bRun.load();
}

// Acts on the calling thread, not on a particular CThread object. The result is the priority read
// before the change and does not tell whether the change succeeded.
int CThread::setPriority(int priority)
{
    int previous = getPriority();
    sched_param param{};
    param.sched_priority = priority;
    pthread_setschedparam(pthread_self(), SCHED_RR, &param);
    return previous;
}

int CThread::getPriority()
{
    int policy = 0;
    sched_param param{};
    if (pthread_getschedparam(pthread_self(), &policy, &param) != 0)
        return 0;
    return param.sched_priority;
}

int CThread::taskLock()
{
    return setPriority(sched_get_priority_max(SCHED_RR));
}

void CThread::taskUnlock(int previous)
{
    setPriority(previous);
}

// Default attributes, so a thread must not lock it again while holding it.
COSMutex::COSMutex()
{
    pthread_mutex_init(&m_mutex, nullptr);
}

COSMutex::~COSMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

void COSMutex::Wait()
{
    pthread_mutex_lock(&m_mutex);
}

void COSMutex::Release()
{
    pthread_mutex_unlock(&m_mutex);
}

bool COSMutex::try_lock()
{
    return pthread_mutex_trylock(&m_mutex) == 0;
}

COSSemaphore::COSSemaphore(int initial)
{
    // A negative start counts as 0; cast directly, -3 would become 4294967293, more than a
    // semaphore can hold.
    sem_init(&m_sem, 0, initial < 0 ? 0 : static_cast<unsigned>(initial));
}

// The maximum is not enforced: a semaphore made with (0, 100) can count beyond 100.
COSSemaphore::COSSemaphore(int initial, int /*maximum*/) : COSSemaphore(initial) {}

COSSemaphore::~COSSemaphore()
{
    sem_destroy(&m_sem);
}

void COSSemaphore::Wait()
{
    // A signal can interrupt the wait without a count being taken, so it starts again.
    while (sem_wait(&m_sem) != 0 && errno == EINTR) {
    }
}

void COSSemaphore::Release()
{
    sem_post(&m_sem);
}

int COSSemaphore::getValue()
{
    int value = 0;
    sem_getvalue(&m_sem, &value);
    return value;
}

COSGlobalMutex::COSGlobalMutex(const char* name, int initial) : m_pSem(nullptr), m_name("/")
{
    m_name += name ? name : "";
    std::printf("sem_open %s\n", m_name.c_str());
    // The name gets a leading slash, "abc" becoming "/abc". If the semaphore already exists it is
    // opened with its current count, and the initial value and mode are ignored.
    sem_t* sem = sem_open(m_name.c_str(), O_CREAT, 0644, initial < 0 ? 0u : static_cast<unsigned>(initial));
    if (sem == SEM_FAILED) {
        std::perror("sem_trywait() failure");
        std::printf("Sem failed %s\n", m_name.c_str());
        sem_unlink(m_name.c_str());
        return;
    }
    m_pSem = sem;
}

// Closes this process's use only; the name and its count stay in the system until Unlink.
COSGlobalMutex::~COSGlobalMutex()
{
    if (m_pSem != nullptr)
        sem_close(m_pSem);
}

void COSGlobalMutex::Wait()
{
    if (m_pSem == nullptr)
        return;
    while (sem_wait(m_pSem) != 0 && errno == EINTR) {
    }
}

void COSGlobalMutex::Release()
{
    if (m_pSem != nullptr)
        sem_post(m_pSem);
}

// A snapshot that other threads or processes may change at once; it is also 0 when the semaphore
// could not be opened.
int COSGlobalMutex::getValue()
{
    int value = 0;
    if (m_pSem != nullptr)
        sem_getvalue(m_pSem, &value);
    return value;
}

// Removes the name at once, while those who have the semaphore open can go on using it. A later
// open under the same name creates a new one.
void COSGlobalMutex::Unlink(const char* name)
{
    std::string systemName = "/";
    systemName += name ? name : "";
    std::printf("sem_unlink %s\n", systemName.c_str());
    sem_unlink(systemName.c_str());
}

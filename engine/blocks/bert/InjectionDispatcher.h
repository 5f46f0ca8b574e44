// What the alarm and error injection dispatchers share: an executable with
// a worker thread of its own that waits on m_changed under m_lock, and a
// Stop that wakes it to end.
#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/core/Executable.h"
#include "engine/core/Thread.h"

class CInjectionDispatcher : public CExecutable, public CThread {
public:
    // Marks the worker to end, under the lock, and wakes it.
    void Stop(bool wait) override;

protected:
    explicit CInjectionDispatcher(int priority) : CThread(priority) {}

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_bStopping = false;
};

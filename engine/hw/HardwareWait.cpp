/*
 * Routes each wait through an atomically replaceable function pointer and falls back to
 * CThread::Sleep while that is null.
 */
#include "engine/hw/HardwareWait.h"

#include <atomic>

#include "engine/core/Thread.h"

namespace {
std::atomic<HardwareWaitFn> g_wait{nullptr};
}  // namespace

void HardwareWait(unsigned long ms)
{
    // Loaded once, so the pointer tested is the one called even if another thread swaps it
    // meanwhile.
    const HardwareWaitFn wait = g_wait.load();
    if (wait != nullptr)
        wait(ms);
    else
        CThread::Sleep(ms);
}

HardwareWaitFn SetHardwareWait(HardwareWaitFn wait)
{
    return g_wait.exchange(wait);
}

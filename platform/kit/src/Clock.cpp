#include "platform/kit/src/Clock.h"

#include <atomic>
#include <chrono>

namespace kit::clock {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int64_t> g_baseNs{Clock::now().time_since_epoch().count()};
std::atomic<bool> g_manual{false};
std::atomic<uint64_t> g_manualTicks{0};

uint64_t realNow()
{
    int64_t ns = Clock::now().time_since_epoch().count() - g_baseNs.load();
    return ns < 0 ? 0 : static_cast<uint64_t>(ns / 10000000);
}

}  // namespace

uint64_t now()
{
    return g_manual.load() ? g_manualTicks.load() : realNow();
}

void restart()
{
    g_baseNs.store(Clock::now().time_since_epoch().count());
    g_manualTicks.store(0);
}

void setManual(bool manual)
{
    if (manual == g_manual.load())
        return;
    if (manual) {
        g_manualTicks.store(realNow());
    } else {
        // Resume from the manual tick so time never runs backwards.
        int64_t shift = static_cast<int64_t>(g_manualTicks.load()) * 10000000;
        g_baseNs.store(Clock::now().time_since_epoch().count() - shift);
    }
    g_manual.store(manual);
}

bool isManual()
{
    return g_manual.load();
}

void advance(uint64_t ticks)
{
    g_manualTicks.fetch_add(ticks);
}

int64_t msUntil(uint64_t tick)
{
    int64_t dueNs = g_baseNs.load() + static_cast<int64_t>(tick) * 10000000;
    int64_t left = dueNs - Clock::now().time_since_epoch().count();
    return left <= 0 ? 0 : (left + 999999) / 1000000;
}

}  // namespace kit::clock

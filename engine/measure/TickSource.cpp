#include "engine/measure/TickSource.h"

#include <chrono>
#include <cstdio>

#include "engine/hw/Port.h"
#include "engine/hw/UsbArea.h"

CTimer* ppTimer[2] = {nullptr, nullptr};

namespace {

const unsigned long kPollMs = 10;
const unsigned long kFreeRunMs = 100;
const unsigned long kDebugPollMs = 1;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ---- CTimer

void CTimer::RegisterCallback(TCallback callback, void* argument)
{
    m_pCallback = callback;
    m_pArgument = argument;
    // Its first tick is still to come: not silent yet.
    m_nLastCallbackMs.store(NowMs());
    StartTimer();
}

void CTimer::UnregisterCallback()
{
    StopTimer();
    m_nLastCallbackMs.store(-1);
    m_pCallback = nullptr;
    m_pArgument = nullptr;
}

bool CTimer::IsSilent(unsigned long ms) const
{
    const int64_t last = m_nLastCallbackMs.load();
    return last < 0 || m_nLastUnchangedMs.load() - last > static_cast<int64_t>(ms);
}

void CTimer::Unchanged()
{
    m_nLastUnchangedMs.store(NowMs());
}

void CTimer::Callback()
{
    m_nLastCallbackMs.store(NowMs());
    if (m_pCallback != nullptr)
        m_pCallback(m_pArgument);
}

// The stops below wait for the thread: it only ever sleeps or makes a short
// read, and the callback must not outlive UnregisterCallback.

// ---- CSleepTimer

CSleepTimer::~CSleepTimer()
{
    Stop(true);
}
void CSleepTimer::StartTimer()
{
    Start(nullptr);
}
void CSleepTimer::StopTimer()
{
    Stop(true);
}

void CSleepTimer::Run(void*)
{
    while (ShouldRun()) {
        Callback();
        Sleep(kFreeRunMs);
    }
}

// ---- CSleepTimer2

CSleepTimer2::~CSleepTimer2()
{
    Stop(true);
}

void CSleepTimer2::StartTimer()
{
    m_nLastTick = m_pPortTick->Read();
    Start(nullptr);
}

void CSleepTimer2::StopTimer()
{
    Stop(true);
}

void CSleepTimer2::Run(void*)
{
    while (ShouldRun()) {
        const uint8_t tick = m_pPortTick->Read();
        if (tick != m_nLastTick) {
            m_nLastTick = tick;
            Callback();
        } else {
            Unchanged();
        }
        Sleep(kPollMs);
    }
}

// ---- CSleepTimer3

CSleepTimer3::~CSleepTimer3()
{
    Stop(true);
}

void CSleepTimer3::StartTimer()
{
    m_nLastTick = m_pPortTick->Read();
    Start(nullptr);
}

void CSleepTimer3::StopTimer()
{
    Stop(true);
}

void CSleepTimer3::Run(void*)
{
    unsigned long sinceCallback = 0;
    while (ShouldRun()) {
        if (m_pUsbArea->IsLinkLost()) {
            sinceCallback += kPollMs;
            if (sinceCallback >= kFreeRunMs) {
                sinceCallback = 0;
                Callback();
            }
            Sleep(kPollMs);
            continue;
        }
        m_pUsbArea->Lock();
        m_pPortTick->PreRead();
        m_pUsbArea->ReadNow();
        const uint8_t tick = m_pPortTick->Gather();
        m_pUsbArea->UnLock();
        if (tick != m_nLastTick) {
            if (tick != static_cast<uint8_t>(m_nLastTick + 1))
                std::printf("NonSync %d %d\n", tick, m_nLastTick);
            m_nLastTick = tick;
            Callback();
        } else {
            Unchanged();
        }
        Sleep(kPollMs);
    }
}

// ---- CDebugSleepTimer3

CDebugSleepTimer3::~CDebugSleepTimer3()
{
    Stop(true);
}

void CDebugSleepTimer3::StartTimer()
{
    m_nLast1 = m_pPort1->Read();
    m_nLast2 = m_pPort2->Read();
    Start(nullptr);
}

void CDebugSleepTimer3::StopTimer()
{
    Stop(true);
}

void CDebugSleepTimer3::Run(void*)
{
    int loops = 0;
    while (ShouldRun()) {
        loops++;
        uint8_t value1 = m_pPort1->Read();
        uint8_t value2 = m_pPort2->Read();
        const uint8_t expected2 = static_cast<uint8_t>(m_nLast2 + 1);
        if (value1 != m_nLast1) {
            value2 = m_pPort2->Read();
            if (value2 != expected2)
                std::printf("%d NonSync %d %d %d %d\n", loops, value1, m_nLast1, expected2, value2);
            m_nLast1 = value1;
            m_nLast2 = value2;
        } else if (value2 != m_nLast2) {
            value1 = m_pPort1->Read();
            if (value1 != static_cast<uint8_t>(m_nLast1 + 1))
                std::printf("%d NonSync2 %d %d %d %d\n", loops, value2, m_nLast2, static_cast<uint8_t>(m_nLast1 + 1),
                            value1);
            m_nLast1 = value1;
            m_nLast2 = value2;
        }
        Sleep(kDebugPollMs);
    }
}

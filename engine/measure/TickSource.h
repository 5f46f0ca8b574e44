// Tick sources: threads that watch the hardware's 8-bit tick number (one step
// every 100 ms) and call a callback on every change. The engine uses
// CSleepTimer3, which polls the number every 10 ms through the USB link.
//
// The callback runs on the source's own thread. StopTimer waits for that
// thread to end, so after UnregisterCallback the callback is no longer called.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Thread.h"

class CUsbArea;
class CPort8;

class CTimer {
public:
    typedef void (*TCallback)(void* argument);

    CTimer() : m_pCallback(nullptr), m_pArgument(nullptr) {}
    virtual ~CTimer() = default;

    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;

    // Stores both, then starts the source.
    void RegisterCallback(TCallback callback, void* argument);
    // Stops the source, then forgets both.
    void UnregisterCallback();

    // True when the source is not started, or has read the tick unchanged
    // more than ms milliseconds after its last callback: the tick is held
    // still and no pass is coming soon. A source that could not read at all
    // (its link busy, its thread not scheduled) is not silent: its pass is
    // only late. Any thread may ask.
    bool IsSilent(unsigned long ms) const;
    // Between RegisterCallback and UnregisterCallback.
    bool IsStarted() const { return m_nLastCallbackMs.load() >= 0; }

protected:
    void Callback();
    // A read of the tick that found the number of the last callback.
    void Unchanged();

private:
    TCallback m_pCallback;
    void* m_pArgument;
    std::atomic<int64_t> m_nLastCallbackMs{-1};  // steady clock
    std::atomic<int64_t> m_nLastUnchangedMs{-1};
};

// Calls back every 100 ms, whatever the hardware does.
class CSleepTimer : public CTimer, public CThread {
public:
    CSleepTimer() : CThread(20) {}
    ~CSleepTimer() override;
    void StartTimer() override;
    void StopTimer() override;
    void Run(void* arg) override;
};

// Polls the tick port with direct reads every 10 ms; calls back on a change.
class CSleepTimer2 : public CTimer, public CThread {
public:
    explicit CSleepTimer2(CPort8* tickPort) : CThread(20), m_pPortTick(tickPort), m_nLastTick(0) {}
    ~CSleepTimer2() override;
    void StartTimer() override;
    void StopTimer() override;
    void Run(void* arg) override;

private:
    CPort8* m_pPortTick;
    uint8_t m_nLastTick;
};

// The engine's source: polls the tick port every 10 ms in a one-byte read
// transaction of its own (never interleaved with another thread's batch).
// A change by more than one prints "NonSync <new> <last>" and still gives a
// single callback. Once the module link is lost there is no hardware tick:
// it calls back every 100 ms of its own, so that the passes go on taking the
// stop of a test and every later request.
class CSleepTimer3 : public CTimer, public CThread {
public:
    CSleepTimer3(CUsbArea* usbArea, CPort8* tickPort)
        : CThread(20), m_pUsbArea(usbArea), m_pPortTick(tickPort), m_nLastTick(0)
    {
    }
    ~CSleepTimer3() override;
    void StartTimer() override;
    void StopTimer() override;
    void Run(void* arg) override;

private:
    CUsbArea* m_pUsbArea;
    CPort8* m_pPortTick;
    uint8_t m_nLastTick;
};

// Diagnostic checker of two tick ports that should move together (the two
// transmit areas); prints a line when they do not. Calls no callback; the
// engine's start-up does not create it.
class CDebugSleepTimer3 : public CThread {
public:
    CDebugSleepTimer3(CPort8* port1, CPort8* port2)
        : CThread(40), m_pPort1(port1), m_pPort2(port2), m_nLast1(0), m_nLast2(0)
    {
    }
    ~CDebugSleepTimer3() override;
    void Run(void* arg) override;
    virtual void StartTimer();
    virtual void StopTimer();

private:
    CPort8* m_pPort1;
    CPort8* m_pPort2;
    uint8_t m_nLast1;
    uint8_t m_nLast2;
};

// Per-instance tick sources.
extern CTimer* ppTimer[2];

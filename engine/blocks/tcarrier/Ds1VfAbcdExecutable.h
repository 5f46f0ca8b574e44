// The robbed-bit signalling of the DS1 VF channel: while enabled (ABCD on
// an ESF DS1, AB on an SF one) every run writes all 24 channels, 0 to
// every channel but the VF one, the state's value to it (ONHOOK 0, OFFHOOK
// 15, WINK 0, USER the user value; an AB value v goes out as 4v + v, C and
// D repeating A and B). Disabled, the cells keep what was written last.
//
// WINK starts the wink thread: 100 ms on-hook, then off-hook (15) on the VF
// channel of that moment, sent at once, then after another 100 ms the
// status event that writes ONHOOK back in a transaction of its own.
//
// Threads: Execute runs on the transaction's thread; it first stops a
// running wink and waits for its thread to end (its sleeps end early on the
// stop, so the wait is short, and it is bounded), so a setting always wins
// over the wink it cuts short. A stopped wink fires no event, and a run
// withdraws the end a finished wink queued before it.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"

class CBoolParameter;
class CDs1VfAbcdDriver;
class CEnumParameter;
class CStatusEventQueue;
class CUint8Parameter;

class CDs1SignallingExecutable : public CExecutable, public CThread {
public:
    // Each step of a wink.
    static constexpr unsigned long kWinkStepMs = 100;
    // The longest Execute waits for a wink it stops.
    static constexpr unsigned long kStopWaitMs = 1000;

    // Stops and joins the wink thread before the members go.
    ~CDs1SignallingExecutable() override;

    bool Execute() override;
    void Run(void* arg) override;

protected:
    // ab: the user value is the two AB bits, else the four ABCD bits.
    CDs1SignallingExecutable(const char* name, bool ab, CBoolParameter* enable, CEnumParameter* type,
                             CUint8Parameter* user, CUint8Parameter* channel, CStatusEventQueue* queue,
                             CDs1VfAbcdDriver* driver);

private:
    // Stops the wink and waits for its end, kStopWaitMs at most.
    void StopWink();

    bool m_bAb;
    CBoolParameter* m_pEnable;
    CEnumParameter* m_pType;
    CUint8Parameter* m_pUser;
    CUint8Parameter* m_pChannel;
    CDs1VfAbcdDriver* m_pDriver;
    CStatusEventQueue* m_pQueue;
    CEnumStatusEvent m_onHook;
    CRegistration m_registration;
};

// ABCD under ESF: the user value as it is.
class CDs1VfAbcdExecutable final : public CDs1SignallingExecutable {
public:
    // Joins a running wink before the object stops being this type: the
    // thread calls Run through the object.
    ~CDs1VfAbcdExecutable() override;
    CDs1VfAbcdExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user, CUint8Parameter* channel,
                         CStatusEventQueue* queue, CDs1VfAbcdDriver* driver);
};

// AB under SF: the user value's A and B repeated as C and D.
class CDs1VfAbExecutable final : public CDs1SignallingExecutable {
public:
    // Joins a running wink before the object stops being this type: the
    // thread calls Run through the object.
    ~CDs1VfAbExecutable() override;
    CDs1VfAbExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user, CUint8Parameter* channel,
                       CStatusEventQueue* queue, CDs1VfAbcdDriver* driver);
};

// The threads that switch a port's engine into a measurement mode while a
// page of that mode is open (jitter, wander, VF), one write transaction per
// run, behind the please-wait box; and their trials, which the menus ask
// before they open such a page.
//
// Threads: Request, the on flag and Test belong to the user-interface
// thread; Run is the object's own thread, which reaches the windows only by
// posting to the main frame. A request made while a run still goes is
// queued and taken by that run: after its transaction it makes the newest
// pending direction in one more, and each request's box gets its own end
// message, in request order.
#pragma once

#include "engine/core/Thread.h"
#include "kit/types.h"

#include <deque>
#include <mutex>
#include <utility>

namespace modesetup {
// The please-wait box's popup and the result its end message carries.
constexpr int POPUP_PLEASE_WAIT = 43012;
constexpr int END_RESULT = 2;
// The settle time before and after a run's transaction.
constexpr unsigned long SETTLE_MS = 100;

enum EKind {
#define SETUP_ROW(Kind, Mode, Measure, Extra, ExtraValue) KIND_##Kind,
#include "module-ui/tools/jitter/ModeSetupRows.def"
#undef SETUP_ROW
    KINDS
};

// The sleep of the settle times; null puts back the engine thread's sleep.
// For tests, set while no run goes.
using SleepFn = void (*)(unsigned long ms);
void setSleep(SleepFn sleep);
}  // namespace modesetup

class CModeSetupThread : public CThread {
public:
    CModeSetupThread(modesetup::EKind kind, int port);
    ~CModeSetupThread() override;

    // The direction of the next request: true on entry, false on close.
    void setOn(bool on) { m_bOn = on; }
    bool getOn() const { return m_bOn; }
    // Queues a run in the current direction whose end message carries the
    // box's tag. The box's start (or Start) begins the thread; while a run
    // goes, it takes the request.
    void Request(LPARAM tag);
    void Run(void* arg) override;

    int getPort() const { return m_nPort; }
    modesetup::EKind getKind() const { return m_eKind; }

    // The trial of the kind's switch: its writes, the manager's test
    // without a logger, always recovered. True when the rules accept it.
    static bool Trial(modesetup::EKind kind, int port, bool on);
    // Waits at most ms in all for every object's run to end (the frame,
    // before the engine goes); false when one still runs then.
    static bool WaitForAll(unsigned long ms);

private:
    // One transaction in the direction, between the two settle times.
    void Switch(bool on);

    const modesetup::EKind m_eKind;
    const int m_nPort;
    bool m_bOn = false;
    std::mutex m_mutex;
    std::deque<std::pair<bool, LPARAM>> m_requests;  // direction and box tag
    bool m_bLooping = false;                         // a run goes and takes the queued requests
};

class CJitterSetupThread : public CModeSetupThread {
public:
    explicit CJitterSetupThread(int port) : CModeSetupThread(modesetup::KIND_JITTER, port) {}
    static bool Test(int port, bool on) { return Trial(modesetup::KIND_JITTER, port, on); }
};

class CWanderSetupThread : public CModeSetupThread {
public:
    // The port is held as a flag: port != 0.
    explicit CWanderSetupThread(int port) : CModeSetupThread(modesetup::KIND_WANDER, port != 0 ? 1 : 0) {}
    static bool Test(int port, bool on) { return Trial(modesetup::KIND_WANDER, port, on); }
};

// The VF page's switch: on clears the receive out-of-service setting with
// it; off writes the VF switch alone.
class CVfSetupThread : public CModeSetupThread {
public:
    explicit CVfSetupThread(int port) : CModeSetupThread(modesetup::KIND_VF, port) {}
    static bool Test(int port, bool on) { return Trial(modesetup::KIND_VF, port, on); }
};

// The VF page's thread of each port: made on first use, reused, never deleted.
extern CVfSetupThread* pVfSetupThread[2];

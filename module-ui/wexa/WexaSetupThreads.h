// The edition's configuration threads: the four mode threads the home page
// starts (the port into a family, or back to the standard interface) and
// the quick-test threads of the auto-monitor and quick-BERT pages. Each
// object belongs to one port and lives for the program; each run is one
// group-0 transaction behind the please-wait box (popup 43012), ended by
// the completion the box asked for.
//
// Threads: Request, the tables and Test belong to the user-interface
// thread; the run is the object's own thread, which talks to the windows
// only by posting to the main frame. A request made while a run still goes
// is queued and taken by that run, in order, each with its own completion.
#pragma once

#include "engine/core/Thread.h"
#include "kit/types.h"
#include "module-ui/widgets/CSettingsSnapshot.h"

#include <atomic>
#include <deque>
#include <mutex>

class CParamManager;

namespace wexa {
// The please-wait box and the result its completion carries.
constexpr int POPUP_PLEASE_WAIT = 43012;
constexpr int COMPLETION_RESULT = 2;
// To the main frame after an accepted mode change: open the page whose id
// is the first word (keeping the stack), on the frame's own thread.
constexpr int MSG_GOTO_PAGE = 61370;
// The values of "WEXA:MODE".
enum EOperatingMode { MODE_NORMAL = 0, MODE_DS1 = 1, MODE_DS3 = 2, MODE_SONET = 3 };
}  // namespace wexa

// One port's worker: runs its requests one transaction each.
class CWexaWorker : public CThread {
public:
    explicit CWexaWorker(int port);
    ~CWexaWorker() override;

    // Queues a run whose completion carries the box's tag. The box's start
    // (or Start) begins the thread; while a run goes, it takes the request.
    void Request(LPARAM tag);
    void Run(void* arg) override;

    int getPort() const { return m_nPort; }
    // Waits for every worker's run to end (the frame, before the engine goes).
    static void WaitForAll();

protected:
    // The run's transaction: true when it was executed.
    virtual bool Transact() = 0;
    // After the completion was posted.
    virtual void afterCompletion(bool /*accepted*/) {}

private:
    const int m_nPort;
    std::mutex m_mutex;
    std::deque<LPARAM> m_requests;
    bool m_bLooping = false;  // a run goes and takes the queued requests
};

// ---- the mode threads ----

class CWexaModeThread : public CWexaWorker {
public:
    // Which column of the mode rows the thread writes.
    enum EColumn { COLUMN_DS1, COLUMN_DS3, COLUMN_SONET, COLUMN_NORMAL, COLUMNS };

    CWexaModeThread(int port, EColumn column);
    // The page an accepted change opens.
    static int pageOf(EColumn column);

protected:
    bool Transact() override;
    void afterCompletion(bool accepted) override;
    // The trial of a column: its writes, the manager's test without a
    // logger, always recovered.
    static bool Trial(int port, EColumn column);

private:
    const EColumn m_eColumn;
};

class CDs1WexaSetupThread : public CWexaModeThread {
public:
    explicit CDs1WexaSetupThread(int port) : CWexaModeThread(port, COLUMN_DS1) {}
    static bool Test(int port, bool) { return Trial(port, COLUMN_DS1); }
    static CDs1WexaSetupThread* of(int port);
};

class CDs3WexaSetupThread : public CWexaModeThread {
public:
    explicit CDs3WexaSetupThread(int port) : CWexaModeThread(port, COLUMN_DS3) {}
    static bool Test(int port, bool) { return Trial(port, COLUMN_DS3); }
    static CDs3WexaSetupThread* of(int port);
};

class CSonetWexaSetupThread : public CWexaModeThread {
public:
    explicit CSonetWexaSetupThread(int port) : CWexaModeThread(port, COLUMN_SONET) {}
    static bool Test(int port, bool) { return Trial(port, COLUMN_SONET); }
    static CSonetWexaSetupThread* of(int port);
};

class CNormalWexaSetupThread : public CWexaModeThread {
public:
    explicit CNormalWexaSetupThread(int port) : CWexaModeThread(port, COLUMN_NORMAL) {}
    static bool Test(int port, bool) { return Trial(port, COLUMN_NORMAL); }
    static CNormalWexaSetupThread* of(int port);
};

// The ports' mode threads, made on first use (of) and never deleted.
extern CDs1WexaSetupThread* pDs1WexaSetupThread[2];
extern CDs3WexaSetupThread* pDs3WexaSetupThread[2];
extern CSonetWexaSetupThread* pSonetWexaSetupThread[2];
extern CNormalWexaSetupThread* pNormalWexaSetupThread[2];

// ---- the quick-test threads ----

// Entering keeps what the settings it changes were (m_before) and what it
// made them (m_entered); leaving puts back each of them that still holds
// what entering made it (one the user changed since keeps the change).
// Both belong to the object's runs, one at a time.
class CSetupThread : public CWexaWorker {
public:
    explicit CSetupThread(int port) : CWexaWorker(port) {}
    // Set by the page before each start: enter (true) or leave.
    void setOn(bool on) { m_bOn = on; }
    bool getOn() const { return m_bOn; }
    // The class's writes inside the open transaction; false when a setting
    // it writes is not in the engine (the run then recovers).
    virtual bool Configure(int port, bool on) = 0;

protected:
    bool Transact() override;

    CSettingsSnapshot m_before;
    CSettingsSnapshot m_entered;

private:
    std::atomic<bool> m_bOn{false};
};

// The common quick-test settings, written after each class's own.
class CWexaQuickSetupThread : public CSetupThread {
public:
    // Which column of the quick rows a class writes.
    enum EColumn { DS1_MONITOR, DS1_QUICK_BERT, DS3_MONITOR, DS3_QUICK_BERT, STS1_MONITOR, SONET_QUICK_BERT, COLUMNS };

    explicit CWexaQuickSetupThread(int port) : CSetupThread(port) {}
    bool Configure(int port, bool on) override;

protected:
    // The class's column, then the common rows; entering first takes the
    // settings it writes to stay as entered (line levels, clock sources,
    // pattern, trigger, clock and analysis), leaving puts them back before
    // the receiver is copied to the transmitter.
    bool ConfigureColumn(int port, bool on, EColumn column);
};

#define WEXA_QUICK_CLASS(Class, Column)                                                          \
    class Class : public CWexaQuickSetupThread {                                                 \
    public:                                                                                      \
        explicit Class(int port) : CWexaQuickSetupThread(port) {}                                \
        bool Configure(int port, bool on) override { return ConfigureColumn(port, on, Column); } \
    };
WEXA_QUICK_CLASS(CDs1MonitorSetupThread, DS1_MONITOR)
WEXA_QUICK_CLASS(CDs1QuickBertSetupThread, DS1_QUICK_BERT)
WEXA_QUICK_CLASS(CDs3MonitorSetupThread, DS3_MONITOR)
WEXA_QUICK_CLASS(CDs3QuickBertSetupThread, DS3_QUICK_BERT)
WEXA_QUICK_CLASS(CSts1MonitorSetupThread, STS1_MONITOR)
WEXA_QUICK_CLASS(CSonetQuickBertSetupThread, SONET_QUICK_BERT)
#undef WEXA_QUICK_CLASS

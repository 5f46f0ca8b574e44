// Sequences: test procedures that run over many ticks in steps of their own
// (jitter scans, loop-code procedures, multi-pattern tests). A sequence is
// started and stopped through its run parameter; the sequence manager steps
// it once per tick, as the last step of the pass, on the tick thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Thread.h"

class CSequenceManager;
class CBoolParameter;
class CBoolStatusEvent;

// What a sequence drives, in practice a trigger that the sequence takes over
// and whose measurement it starts and stops step by step.
class CSequenceClient {
public:
    CSequenceClient() : m_bSequenceEnabled(false) {}
    virtual ~CSequenceClient() = default;

    CSequenceClient(const CSequenceClient&) = delete;
    CSequenceClient& operator=(const CSequenceClient&) = delete;

    // The measurement of one step (tick thread).
    virtual void SequenceStart() = 0;
    virtual void SequenceStop() = 0;
    // Taken over by a sequence, and released.
    virtual void EnableSequence() { m_bSequenceEnabled.store(true); }
    virtual void DisableSequence() { m_bSequenceEnabled.store(false); }
    // The step's time in ticks of 100 ms, and its second boundary.
    virtual uint32_t getClientElapsedTime() = 0;
    virtual bool isClientSecondBoundary() = 0;

    bool IsSequenceEnabled() const { return m_bSequenceEnabled.load(); }

protected:
    std::atomic<bool> m_bSequenceEnabled;  // read by the write transaction
};

class CSequence : public CExecutable {
public:
    // Joins the manager's step (which may be null).
    explicit CSequence(CSequenceManager* manager);
    ~CSequence() override;

    // The per-tick step, run by the manager under its mutex.
    virtual void Sequence() = 0;
    // The status event that stops it as its stop command does, or null.
    virtual CBoolStatusEvent* StopEvent() const { return nullptr; }

protected:
    CSequenceManager* m_pSequenceManager;
    COSMutex m_mutex;
};

// A sequence started and stopped by one bool run parameter, optionally gated
// by an enable parameter. It runs while both are set: a start or stop
// requested in a transaction is carried out at the next pass.
class COnceSequence : public CSequence {
public:
    // stopEvent writes false into the run parameter; the procedure fires it
    // when it has finished. The enable parameter may be null.
    COnceSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run, CBoolParameter* enable);
    ~COnceSequence() override;

    // Write transaction: records whether the sequence should run.
    bool Execute() override;
    // A recorded start or stop that no pass has carried out yet.
    bool IsPending() const override;
    // Tick thread: carries out a requested start or stop, then one step while running.
    void Sequence() override;

    // One step of the procedure (tick thread; must not block).
    virtual void SequenceUpdate() = 0;
    virtual void SequenceStart();
    virtual void SequenceStop();

    CBoolStatusEvent* StopEvent() const override { return m_pStopEvent; }

    // True without an enable parameter, else its value.
    bool Enabled() const;
    bool IsRunning() const { return m_bRunning.load(); }

protected:
    CBoolStatusEvent* m_pStopEvent;
    CBoolParameter* m_pRun;
    CBoolParameter* m_pEnable;
    std::atomic<bool> m_bRunning;    // tick thread writes
    std::atomic<bool> m_bRequested;  // write transaction writes
};

// A sequence that takes over a client (a trigger) while it runs.
class COnceClientSequence : public COnceSequence {
public:
    COnceClientSequence(CSequenceManager* manager, CBoolStatusEvent* stopEvent, CBoolParameter* run,
                        CSequenceClient* client, CBoolParameter* enable);

    // Running, then the client is taken over (a test it was running stops).
    void SequenceStart() override;
    // Not running, then the client is released (a running step stops).
    void SequenceStop() override;

    uint32_t getClientElapsedTime() const;
    bool isClientSecondBoundary() const;

protected:
    CSequenceClient* m_pClient;
};

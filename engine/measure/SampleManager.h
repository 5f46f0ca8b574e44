// The per-instance sample manager: reads every registered sample once per
// tick in two batched read transactions of the USB link, the second also
// reading the hardware tick number, whatever the number of samples.
//
// One mutex guards the lists and every pass, so registrations from the write
// transaction wait for a running pass and the lists never change between a
// batch's PreRead and Gather loops. Lock order: this mutex, then the USB area.
//
// It also ends its instance's transactions (the batch sender the engine gives
// the parameter manager): a sample whose baseline is a read, registered in
// such a transaction, waits for that end, where the baselines of all of them
// are read in the batch that sends the transaction's writes. A line that
// switches evaluations then costs one round trip to the module, not one per
// sample. A pass takes any baseline still waiting before it samples.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/BatchSender.h"
#include "engine/core/Thread.h"

class CSample;
class CPreSample;
class CUsbArea;
class CPort8;
class CParamManager;

class CSampleManager : public CBatchSender {
public:
    // The area and the instance's tick port must outlive the manager.
    CSampleManager(CUsbArea* usbArea, CPort8* tickPort);
    virtual ~CSampleManager();

    CSampleManager(const CSampleManager&) = delete;
    CSampleManager& operator=(const CSampleManager&) = delete;

    // Lists keep registration order; removal removes every equal entry (also
    // one still waiting for its baseline).
    void Register(CSample* sample);
    void Unregister(CSample* sample);
    // Joins the list once its baseline is read, at the end of the transaction.
    void RegisterAwaitingBaseline(CSample* sample);

    // The transactions of manager end through this one (set by whoever
    // assembles the engine, together with manager->SetBatchSender(this)).
    void EndBatchesOf(CParamManager* manager) { m_pParamManager = manager; }
    // True while the calling thread holds that manager's transaction.
    bool DefersBaselines() const;
    // The transaction's end: the waiting baselines, then the rest of the batch.
    void SendNow() override;
    void RegisterPreSample(CPreSample* sample);
    void UnregisterPreSample(CPreSample* sample);

    // The per-tick pass (tick thread, first step of every pass).
    void Sample();
    // The baseline pass at a test start: the same batches, then Init(false)
    // instead of the processing steps.
    void Init();

    // What is registered, for a stopped engine (not under the mutex).
    const std::vector<CSample*>& getSampleList() const { return m_samples; }
    const std::vector<CPreSample*>& getPreSampleList() const { return m_preSamples; }

    // The tick number read by the last Sample() or Init().
    uint8_t getCurrentTick() const { return m_nCurrentTick.load(); }
    // The module link went down: what the samples read is no longer the module's.
    bool IsLinkLost() const;

    // Held for a whole pass. A sample that replaces its buffers from another
    // thread takes it so as never to overlap a pass.
    COSMutex& getMutex() { return m_mutex; }

private:
    void Pass(bool baseline);
    // With the mutex held: PreRead, one ReadNow, Gather and Init(false) of
    // every waiting sample, which then joins the list.
    void TakeBaselinesLocked();

    std::vector<CPreSample*> m_preSamples;
    std::vector<CSample*> m_samples;
    std::vector<CSample*> m_awaiting;  // registered, baseline not yet read
    CParamManager* m_pParamManager = nullptr;
    COSMutex m_mutex;
    CUsbArea* m_pUsbArea;
    CPort8* m_pPortTick;
    std::atomic<uint8_t> m_nCurrentTick;
};

// Per-instance sample managers.
extern CSampleManager* ppSampleManager[2];

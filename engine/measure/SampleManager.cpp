#include "engine/measure/SampleManager.h"

#include "engine/core/EraseAll.h"
#include "engine/core/ParamManager.h"
#include "engine/hw/Port.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/Sample.h"

CSampleManager* ppSampleManager[2] = {nullptr, nullptr};

CSampleManager::CSampleManager(CUsbArea* usbArea, CPort8* tickPort)
    : m_pUsbArea(usbArea), m_pPortTick(tickPort), m_nCurrentTick(0)
{
}

CSampleManager::~CSampleManager() = default;

void CSampleManager::Register(CSample* sample)
{
    COSMutexGuard lock(m_mutex);
    m_samples.push_back(sample);
}

void CSampleManager::Unregister(CSample* sample)
{
    COSMutexGuard lock(m_mutex);
    EraseAll(m_samples, sample);
    EraseAll(m_awaiting, sample);
}

void CSampleManager::RegisterAwaitingBaseline(CSample* sample)
{
    COSMutexGuard lock(m_mutex);
    m_awaiting.push_back(sample);
}

bool CSampleManager::DefersBaselines() const
{
    return m_pParamManager != nullptr && m_pParamManager->InTransaction(0);
}

void CSampleManager::SendNow()
{
    if (m_pUsbArea == nullptr)
        return;
    {
        COSMutexGuard lock(m_mutex);
        TakeBaselinesLocked();
    }
    m_pUsbArea->SendNow();
}

void CSampleManager::TakeBaselinesLocked()
{
    if (m_awaiting.empty())
        return;
    // The transaction's writes queued so far leave in this batch, ahead of the reads.
    m_pUsbArea->Lock();
    for (CSample* sample : m_awaiting)
        sample->PreRead();
    m_pUsbArea->ReadNow();
    for (CSample* sample : m_awaiting)
        sample->Gather();
    m_pUsbArea->UnLock();
    for (CSample* sample : m_awaiting) {
        sample->Init(false);
        m_samples.push_back(sample);
    }
    m_awaiting.clear();
}

void CSampleManager::RegisterPreSample(CPreSample* sample)
{
    COSMutexGuard lock(m_mutex);
    m_preSamples.push_back(sample);
}

void CSampleManager::UnregisterPreSample(CPreSample* sample)
{
    COSMutexGuard lock(m_mutex);
    EraseAll(m_preSamples, sample);
}

bool CSampleManager::IsLinkLost() const
{
    return m_pUsbArea != nullptr && m_pUsbArea->IsLinkLost();
}

void CSampleManager::Sample()
{
    Pass(false);
}
void CSampleManager::Init()
{
    Pass(true);
}

void CSampleManager::Pass(bool baseline)
{
    COSMutexGuard lock(m_mutex);

    // A baseline pass takes the waiting ones with all the others.
    if (baseline) {
        m_samples.insert(m_samples.end(), m_awaiting.begin(), m_awaiting.end());
        m_awaiting.clear();
    } else {
        TakeBaselinesLocked();
    }

    // First batch: the pre-samples. ReadNow sends nothing when none queued a read.
    m_pUsbArea->Lock();
    for (CPreSample* pre : m_preSamples)
        pre->PreRead();
    m_pUsbArea->ReadNow();
    for (CPreSample* pre : m_preSamples)
        pre->Gather();
    m_pUsbArea->UnLock();
    for (CPreSample* pre : m_preSamples) {
        if (baseline)
            pre->Init(false);
        else
            pre->Sample();
    }

    // Second batch: every sample, then the tick number. Each Gather takes
    // exactly the answers its own PreRead asked for, in the same order.
    m_pUsbArea->Lock();
    for (CSample* sample : m_samples)
        sample->PreRead();
    m_pPortTick->PreRead();
    m_pUsbArea->ReadNow();
    for (CSample* sample : m_samples)
        sample->Gather();
    m_nCurrentTick.store(m_pPortTick->Gather());
    m_pUsbArea->UnLock();

    // Outside the area lock: a sample may run transactions of its own here.
    for (CSample* sample : m_samples) {
        if (baseline)
            sample->Init(false);
        else
            sample->Sample();
    }
}

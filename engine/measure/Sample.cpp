#include "engine/measure/Sample.h"

#include <cstring>

#include "engine/hw/Port.h"
#include "engine/measure/SampleManager.h"

// ---- CSample

CSample::CSample(CSampleManager* manager) : m_pManager(manager), m_nRegistered(0) {}

CSample::~CSample()
{
    // Its manager would otherwise keep calling a deleted object.
    if (m_nRegistered != 0)
        m_pManager->Unregister(this);
}

void CSample::Init(bool) {}
void CSample::Exit() {}
void CSample::PreRead() {}
void CSample::Gather() {}

void CSample::Register()
{
    if (m_nRegistered == 0) {
        // The baseline first, so that no pass sees the sample without one.
        if (BaselineIsARead() && m_pManager->DefersBaselines()) {
            m_pManager->RegisterAwaitingBaseline(this);
        } else {
            Init(true);
            m_pManager->Register(this);
        }
    }
    m_nRegistered++;
}

void CSample::Unregister()
{
    if (m_nRegistered == 0)
        return;
    if (--m_nRegistered == 0) {
        m_pManager->Unregister(this);
        Exit();
    }
}

// ---- CPreSample

CPreSample::CPreSample(CSampleManager& manager) : m_pManager(&manager), m_nRegistered(0) {}

CPreSample::~CPreSample()
{
    if (m_nRegistered != 0)
        m_pManager->UnregisterPreSample(this);
}

void CPreSample::PreRead() {}
void CPreSample::Gather() {}
void CPreSample::Init(bool) {}

void CPreSample::Register()
{
    if (m_nRegistered == 0)
        m_pManager->RegisterPreSample(this);
    m_nRegistered++;
}

void CPreSample::Unregister()
{
    if (m_nRegistered == 0)
        return;
    if (--m_nRegistered == 0)
        m_pManager->UnregisterPreSample(this);
}

// ---- CBoolUint8Sample

CBoolUint8Sample::CBoolUint8Sample(CSampleManager* manager, CPort8* port, uint8_t mask, uint8_t expected)
    : CBoolSample(manager), m_pPort(port), m_nMask(mask), m_nExpected(expected), m_nRaw(0)
{
}

void CBoolUint8Sample::PreRead()
{
    m_pPort->PreRead();
}
void CBoolUint8Sample::Gather()
{
    m_nRaw = m_pPort->Gather();
}
void CBoolUint8Sample::Sample()
{
    m_bValue = (m_nRaw & m_nMask) == m_nExpected;
}

// ---- CBoolDiffSample

CBoolDiffSample::CBoolDiffSample(CSampleManager* manager, CPort8* port, uint8_t mask)
    : CBoolUint8Sample(manager, port, mask, 1), m_nPrevious(0)
{
}

void CBoolDiffSample::Init(bool readNow)
{
    if (readNow)
        m_nRaw = m_pPort->Read();
    m_nPrevious = m_nRaw & m_nMask;
}

void CBoolDiffSample::Sample()
{
    const uint8_t masked = m_nRaw & m_nMask;
    m_bValue = masked != m_nPrevious;
    m_nPrevious = masked;
}

// ---- CBoolArrayCompareSample

CBoolArrayCompareSample::CBoolArrayCompareSample(CSampleManager* manager, CPort8Array* port)
    : CBoolSample(manager), m_pPort(port), m_expected(), m_nLength(1), m_nLastRotation(-1), m_pBuffer(new uint8_t[1]())
{
}

void CBoolArrayCompareSample::PreRead()
{
    m_pPort->PreRead(m_nLength, 0);
}
void CBoolArrayCompareSample::Gather()
{
    m_pPort->Gather(m_pBuffer.get(), m_nLength, 0);
}

void CBoolArrayCompareSample::Sample()
{
    const uint32_t length = m_nLength;
    const uint8_t* trace = m_pBuffer.get();
    if (m_nLastRotation >= 0 && std::memcmp(trace, m_expected + m_nLastRotation, length) == 0) {
        m_bValue = false;
        return;
    }
    for (uint32_t r = 0; r < length; ++r) {
        if (std::memcmp(trace, m_expected + r, length) == 0) {
            m_nLastRotation = static_cast<int32_t>(r);
            m_bValue = false;
            return;
        }
    }
    m_nLastRotation = -1;
    m_bValue = true;
}

bool CBoolArrayCompareSample::SetExpected(const uint8_t* pattern, uint8_t length)
{
    if (pattern == nullptr || length == 0 || length > kMaxLength)
        return false;
    COSMutexGuard pass(m_pManager->getMutex());
    if (length != m_nLength)
        m_pBuffer.reset(new uint8_t[length]());
    std::memcpy(m_expected, pattern, length);
    std::memcpy(m_expected + length, pattern, length);
    m_nLength = length;
    m_nLastRotation = -1;
    return true;
}

/*
 * Reads the module's section overhead, traces and SFP state in two phases. PreRead queues the port
 * accesses and Gather takes the answers in the order they were queued, so the two must agree in
 * count and order. The overhead and trace classes keep the bytes, while the mismatch sample
 * reduces its bytes to a flag during Gather. SetExpected changes that sample's pattern from
 * outside the pass and takes the sample manager's mutex for it. The SFP sample decides in Sample,
 * where it counts ticks.
 */
#include "engine/blocks/section/SohSamples.h"

#include <cstring>

#include "engine/core/Thread.h"
#include "engine/hw/Port.h"
#include "engine/measure/SampleManager.h"

namespace {

// Where the module keeps the captures in the STM-1 and STM-4 overhead memories.
constexpr uint16_t kTimCapture = 448;
constexpr uint16_t kTraceCapture = 496;
// Rows count from 0, so three rows of 9 bytes lie before it in an STM-1. In an STM-4 the row
// starts at 27 * 4 = 108.
constexpr uint32_t kPointerRow = 27;  // row 3 of 9N columns starts at 27N

}  // namespace

// ---- CStm1K1K2Sample

CStm1K1K2Sample::CStm1K1K2Sample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t k1Address,
                                 uint32_t k2Address)
    : CSample(manager), m_pAddress(address), m_pData(data), m_nK1Address(k1Address), m_nK2Address(k2Address),
      m_nValue(0)
{
}

void CStm1K1K2Sample::PreRead()
{
    m_pAddress->Write(static_cast<uint16_t>(m_nK2Address));
    m_pData->PreRead();
    m_pAddress->Write(static_cast<uint16_t>(m_nK1Address));
    m_pData->PreRead();
}

void CStm1K1K2Sample::Gather()
{
    // K2 comes first because PreRead queued it first; swapping these lines would swap the bytes.
    // K1 = 0x12 and K2 = 0x34 give 0x3412.
    const uint8_t k2 = m_pData->Gather();
    const uint8_t k1 = m_pData->Gather();
    m_nValue = static_cast<uint16_t>(k2 << 8 | k1);
}

// ---- Overhead and pointer captures

CSohCaptureSample::CSohCaptureSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size,
                                     uint32_t step, uint32_t first)
    : CAbstractUint8ArraySample(manager, size), m_pAddress(address), m_pData(data), m_nStep(step), m_nFirst(first)
{
}

void CSohCaptureSample::PreRead()
{
    for (uint32_t i = 0; i < m_nSize; ++i) {
        // With step 4 and first 2 this selects addresses 2, 6, 10 and so on; with step 1 it
        // selects a continuous run.
        m_pAddress->Write(static_cast<uint16_t>(m_nFirst + m_nStep * i));
        m_pData->PreRead();
    }
}

void CSohCaptureSample::Gather()
{
    for (uint32_t i = 0; i < m_nSize; ++i)
        m_pBuffer[i] = m_pData->Gather();
}

CStm1SohSample::CStm1SohSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size, uint32_t channel,
                               uint32_t interleave)
    : CSohCaptureSample(manager, address, data, size, interleave, channel)
{
}

CStm1PointerSample::CStm1PointerSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size,
                                       uint32_t interleave)
    : CSohCaptureSample(manager, address, data, size, 1, kPointerRow * interleave)
{
}

// ---- J0 capture

template <typename TAddressPort>
CRsTraceSampleOf<TAddressPort>::CRsTraceSampleOf(CSampleManager* manager, TAddressPort* address, CPort8* data,
                                                 uint32_t size, uint16_t first)
    : CAbstractUint8ArraySample(manager, size), m_pAddress(address), m_pData(data), m_nFirst(first)
{
}

template <typename TAddressPort>
void CRsTraceSampleOf<TAddressPort>::PreRead()
{
    for (uint32_t i = 0; i < kLength; ++i) {
        // The cast follows the return type of the port's Read(), so one loop serves both address
        // widths. Inside decltype the call is not executed and reads no register.
        m_pAddress->Write(static_cast<decltype(m_pAddress->Read())>(m_nFirst + i));
        m_pData->PreRead();
    }
}

template <typename TAddressPort>
void CRsTraceSampleOf<TAddressPort>::Gather()
{
    // All 16 answers are taken, even for a smaller m_nSize, because PreRead queued 16 reads.
    uint8_t copy[kLength];
    for (uint8_t& byte : copy)
        byte = m_pData->Gather();
    uint32_t zero = 0;
    while (zero < kLength && copy[zero] != 0)
        ++zero;
    if (zero == kLength)
        zero = 0;
    // With the first zero at index 5 the output is copy[6] to copy[15], then copy[0] to copy[5]. A
    // buffer shorter than 16 gets the start of that; a longer one keeps its remaining bytes
    // unchanged.
    for (uint32_t j = 0; j < kLength && j < m_nSize; ++j)
        m_pBuffer[j] = copy[(zero + 1 + j) % kLength];
}

// The member bodies are in this file and not in the header, so another address port type needs its
// own line here or it will not link.
template class CRsTraceSampleOf<CPort16>;
template class CRsTraceSampleOf<CPort8>;

CStm1RsTraceSample::CStm1RsTraceSample(CSampleManager* manager, CPort16* address, CPort8* data, uint32_t size)
    : CRsTraceSampleOf(manager, address, data, size, kTraceCapture)
{
}

CStm16RsTraceSample::CStm16RsTraceSample(CSampleManager* manager, CPort8* address, CPort8* data, uint32_t size)
    : CRsTraceSampleOf(manager, address, data, size, 0)
{
}

// ---- Trace identifier mismatch

template <typename TAddressPort>
CRsTimSampleOf<TAddressPort>::CRsTimSampleOf(CSampleManager* manager, TAddressPort* address, CPort8* data,
                                             uint16_t first)
    : CBoolSample(manager), m_pAddress(address), m_pData(data), m_nFirst(first), m_expected(), m_nLength(1),
      m_nRotation(-1)
{
}

template <typename TAddressPort>
void CRsTimSampleOf<TAddressPort>::PreRead()
{
    for (uint32_t i = 0; i < m_nLength; ++i) {
        m_pAddress->Write(static_cast<decltype(m_pAddress->Read())>(m_nFirst + i));
        m_pData->PreRead();
    }
}

template <typename TAddressPort>
void CRsTimSampleOf<TAddressPort>::Gather()
{
    uint8_t trace[kMaxLength];
    // This has to be the count that PreRead queued, which is why SetExpected changes the length
    // under the manager's mutex.
    const uint32_t length = m_nLength;
    for (uint32_t i = 0; i < length; ++i)
        trace[i] = m_pData->Gather();
    // A steady trace usually matches here, with one compare instead of a search through the
    // rotations.
    if (m_nRotation >= 0 && std::memcmp(trace, m_expected + m_nRotation, length) == 0) {
        m_bValue = false;
        return;
    }
    for (uint32_t r = 0; r < length; ++r) {
        // For the pattern ABCD, m_expected starts with ABCDABCD, and r = 2 compares against CDAB.
        // The largest r is length - 1, so the compare ends inside the second copy.
        if (std::memcmp(trace, m_expected + r, length) == 0) {
            m_nRotation = static_cast<int32_t>(r);
            m_bValue = false;
            return;
        }
    }
    m_nRotation = -1;
    m_bValue = true;
}

template <typename TAddressPort>
void CRsTimSampleOf<TAddressPort>::SetExpected(const uint8_t* pattern, uint8_t length)
{
    if (pattern == nullptr || length == 0 || length > kMaxLength)
        return;
    COSMutexGuard pass(m_pManager->getMutex());
    // Two copies back to back make each rotation a plain run of length bytes. The longest pattern,
    // 64 bytes, fills the 128-byte array exactly.
    std::memcpy(m_expected, pattern, length);
    std::memcpy(m_expected + length, pattern, length);
    m_nLength = length;
    // A rotation beyond the new length would compare past the pattern.
    if (m_nRotation >= static_cast<int32_t>(length))
        m_nRotation = -1;
}

template class CRsTimSampleOf<CPort16>;
template class CRsTimSampleOf<CPort8>;

CStm1RsTimSample::CStm1RsTimSample(CSampleManager* manager, CPort16* address, CPort8* data)
    : CRsTimSampleOf(manager, address, data, kTimCapture)
{
}

CStm16RsTimSample::CStm16RsTimSample(CSampleManager* manager, CPort8* address, CPort8* data)
    : CRsTimSampleOf(manager, address, data, 0)
{
}

// ---- SFP high power

CSfpHighPowerSample::CSfpHighPowerSample(CSampleManager* manager, CPort8* highPower, CPort8* insertion)
    : CBoolSample(manager), m_pHighPower(highPower), m_pInsertion(insertion), m_nHighPower(0), m_nInsertion(0),
      m_nHoldOff(kHoldOff)
{
}

void CSfpHighPowerSample::Init(bool)
{
    m_nHoldOff = kHoldOff;
}

void CSfpHighPowerSample::PreRead()
{
    m_pHighPower->PreRead();
    m_pInsertion->PreRead();
}

void CSfpHighPowerSample::Gather()
{
    m_nHighPower = m_pHighPower->Gather();
    m_nInsertion = m_pInsertion->Gather();
}

void CSfpHighPowerSample::Sample()
{
    m_bValue = false;
    // A nonzero insertion value reloads the hold-off. Once it reads 0, five calls count 5 down to
    // 0 and report false; the sixth is the first to report bit 7.
    if (m_nInsertion != 0)
        m_nHoldOff = kHoldOff;
    else if (m_nHoldOff != 0)
        --m_nHoldOff;
    else
        m_bValue = (m_nHighPower & 0x80) != 0;
}

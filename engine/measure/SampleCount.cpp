// Count samples: the plain ones take the register value as the tick's count,
// the NR ones the difference of a free-running counter to the previous tick.
#include <cstdio>

#include "engine/hw/Port.h"
#include "engine/measure/Sample.h"

namespace {

// Events since the last reading of a counter of mask + 1 values; a counter
// below the last reading has wrapped once.
uint32_t nrDelta(uint32_t last, uint32_t value, uint32_t mask)
{
    return last > value ? mask - last + value + 1 : value - last;
}

}  // namespace

CUint8CountSample::CUint8CountSample(CSampleManager* manager, CPort8* port)
    : CCountSample(manager), m_pPort(port), m_nCount(0)
{
}
void CUint8CountSample::PreRead()
{
    m_pPort->PreRead();
}
void CUint8CountSample::Gather()
{
    m_nCount = m_pPort->Gather() & 0xFFu;
}
void CUint8CountSample::Sample() {}

CUint16CountSample::CUint16CountSample(CSampleManager* manager, CPort16* port)
    : CCountSample(manager), m_pPort(port), m_nCount(0)
{
}
void CUint16CountSample::PreRead()
{
    m_pPort->PreRead();
}
void CUint16CountSample::Gather()
{
    m_nCount = m_pPort->Gather() & 0xFFFFu;
}
void CUint16CountSample::Sample() {}

CUint32CountSample::CUint32CountSample(CSampleManager* manager, CPort32* port)
    : CCountSample(manager), m_pPort(port), m_nCount(0)
{
}
void CUint32CountSample::PreRead()
{
    m_pPort->PreRead();
}
void CUint32CountSample::Gather()
{
    m_nCount = m_pPort->Gather();
}
void CUint32CountSample::Sample() {}

template <typename TPort, typename TRaw>
CNRCountSample<TPort, TRaw>::CNRCountSample(CSampleManager* manager, TPort* port, uint32_t mask)
    : CCountSample(manager), m_pPort(port), m_nMask(mask), m_nDelta(0), m_nLast(0), m_nRaw(0)
{
}

template <typename TPort, typename TRaw>
void CNRCountSample<TPort, TRaw>::Init(bool readNow)
{
    if (readNow)
        m_nRaw = m_pPort->Read();
    m_nLast = m_nRaw & m_nMask;
}

template <typename TPort, typename TRaw>
void CNRCountSample<TPort, TRaw>::PreRead()
{
    m_pPort->PreRead();
}

template <typename TPort, typename TRaw>
void CNRCountSample<TPort, TRaw>::Gather()
{
    m_nRaw = m_pPort->Gather();
}

template <typename TPort, typename TRaw>
void CNRCountSample<TPort, TRaw>::Sample()
{
    const uint32_t value = m_nRaw & m_nMask;
    m_nDelta = nrDelta(m_nLast, value, m_nMask);
    m_nLast = value;
}

template class CNRCountSample<CPort8, uint8_t>;
template class CNRCountSample<CPort16, uint16_t>;
template class CNRCountSample<CPort32, uint32_t>;

// ---- Bench variants

void CBoolUint8SampleTest::Sample()
{
    const uint8_t byte = m_pPort->Read();
    std::printf("nRead=0x%X Result %d\n", unsigned{byte}, (byte & m_nMask) == m_nExpected ? 1 : 0);
    CBoolUint8Sample::Sample();
}

void CUint16NRCountSampleTest::Sample()
{
    const uint16_t value = m_pPort->Read();
    std::printf("nRead=0x%X\n", unsigned{value});
    CUint16NRCountSample::Sample();
}

void CUint32NRCountSampleTest::Sample()
{
    CUint32NRCountSample::Sample();
    std::printf("nRead=0x%X result=0x%X\n", m_nRaw, m_nDelta);
}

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
void CUint8CountSample::PreRead() { m_pPort->PreRead(); }
void CUint8CountSample::Gather() { m_nCount = m_pPort->Gather() & 0xFFu; }
void CUint8CountSample::Sample() {}

CUint16CountSample::CUint16CountSample(CSampleManager* manager, CPort16* port)
    : CCountSample(manager), m_pPort(port), m_nCount(0)
{
}
void CUint16CountSample::PreRead() { m_pPort->PreRead(); }
void CUint16CountSample::Gather() { m_nCount = m_pPort->Gather() & 0xFFFFu; }
void CUint16CountSample::Sample() {}

CUint32CountSample::CUint32CountSample(CSampleManager* manager, CPort32* port)
    : CCountSample(manager), m_pPort(port), m_nCount(0)
{
}
void CUint32CountSample::PreRead() { m_pPort->PreRead(); }
void CUint32CountSample::Gather() { m_nCount = m_pPort->Gather(); }
void CUint32CountSample::Sample() {}

CUint8NRCountSample::CUint8NRCountSample(CSampleManager* manager, CPort8* port, uint32_t mask)
    : CCountSample(manager), m_pPort(port), m_nMask(mask), m_nDelta(0), m_nLast(0), m_nRaw(0)
{
}

void CUint8NRCountSample::Init(bool readNow)
{
    if (readNow)
        m_nRaw = m_pPort->Read();
    m_nLast = m_nRaw & m_nMask;
}

void CUint8NRCountSample::PreRead() { m_pPort->PreRead(); }
void CUint8NRCountSample::Gather() { m_nRaw = m_pPort->Gather(); }

void CUint8NRCountSample::Sample()
{
    const uint32_t value = m_nRaw & m_nMask;
    m_nDelta = nrDelta(m_nLast, value, m_nMask);
    m_nLast = value;
}

CUint16NRCountSample::CUint16NRCountSample(CSampleManager* manager, CPort16* port, uint32_t mask)
    : CCountSample(manager), m_pPort(port), m_nMask(mask), m_nDelta(0), m_nLast(0), m_nRaw(0)
{
}

void CUint16NRCountSample::Init(bool readNow)
{
    if (readNow)
        m_nRaw = m_pPort->Read();
    m_nLast = m_nRaw & m_nMask;
}

void CUint16NRCountSample::PreRead() { m_pPort->PreRead(); }
void CUint16NRCountSample::Gather() { m_nRaw = m_pPort->Gather(); }

void CUint16NRCountSample::Sample()
{
    const uint32_t value = m_nRaw & m_nMask;
    m_nDelta = nrDelta(m_nLast, value, m_nMask);
    m_nLast = value;
}

CUint32NRCountSample::CUint32NRCountSample(CSampleManager* manager, CPort32* port, uint32_t mask)
    : CCountSample(manager), m_pPort(port), m_nMask(mask), m_nDelta(0), m_nLast(0), m_nRaw(0)
{
}

void CUint32NRCountSample::Init(bool readNow)
{
    if (readNow)
        m_nRaw = m_pPort->Read();
    m_nLast = m_nRaw & m_nMask;
}

void CUint32NRCountSample::PreRead() { m_pPort->PreRead(); }
void CUint32NRCountSample::Gather() { m_nRaw = m_pPort->Gather(); }

void CUint32NRCountSample::Sample()
{
    const uint32_t value = m_nRaw & m_nMask;
    m_nDelta = nrDelta(m_nLast, value, m_nMask);
    m_nLast = value;
}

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

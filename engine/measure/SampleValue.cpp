// Value and byte-array samples: copies of registers for the tick.
#include <algorithm>
#include <cstring>

#include "engine/hw/Port.h"
#include "engine/measure/Sample.h"

// The value samples share one pattern: PreRead queues the read, Gather stores the answer once the
// batch has been sent, and the processing step has nothing left to do.
CUint8Sample::CUint8Sample(CSampleManager* manager, CPort8* port) : CAbstractUint8Sample(manager), m_pPort(port) {}
void CUint8Sample::PreRead()
{
    m_pPort->PreRead();
}
void CUint8Sample::Gather()
{
    m_nValue = m_pPort->Gather();
}
void CUint8Sample::Sample() {}

CUint16Sample::CUint16Sample(CSampleManager* manager, CPort16* port) : CSample(manager), m_pPort(port), m_nValue(0) {}
void CUint16Sample::PreRead()
{
    m_pPort->PreRead();
}
void CUint16Sample::Gather()
{
    m_nValue = m_pPort->Gather();
}
void CUint16Sample::Sample() {}

CUint32Sample::CUint32Sample(CSampleManager* manager, CPort32* port, uint32_t mask)
    : CSample(manager), m_pPort(port), m_nMask(mask), m_nValue(0)
{
}
void CUint32Sample::PreRead()
{
    m_pPort->PreRead();
}
void CUint32Sample::Gather()
{
    // The mask is applied once, as the answer is stored, so readers see only the chosen bits: mask
    // 0xFFFF turns an answer of 0x12345678 into 0x5678.
    m_nValue = m_pPort->Gather() & m_nMask;
}
void CUint32Sample::Sample() {}

CAbstractUint8ArraySample::CAbstractUint8ArraySample(CSampleManager* manager, uint32_t size)
    : CSample(manager), m_nSize(size), m_pBuffer(new uint8_t[size]())
{
}

uint8_t CAbstractUint8ArraySample::Read(uint32_t index) const
{
    // An index past the end reads as 0, the same value an element has before the first Gather,
    // because the constructor zeroes the buffer.
    return index < m_nSize ? m_pBuffer[index] : 0;
}

uint32_t CAbstractUint8ArraySample::Read(uint8_t* destination, uint32_t start, uint32_t count) const
{
    if (destination == nullptr || start >= m_nSize)
        return 0;
    // The check above keeps start below m_nSize, so the subtraction cannot wrap. With size 16,
    // start 12 and count 10, four bytes are copied and 4 is returned.
    const uint32_t n = std::min(count, m_nSize - start);
    std::memcpy(destination, m_pBuffer.get() + start, n);
    return n;
}

CUint8ArraySample::CUint8ArraySample(CSampleManager* manager, CPort8Array* port, uint32_t size)
    : CAbstractUint8ArraySample(manager, size), m_pPort(port)
{
}
void CUint8ArraySample::PreRead()
{
    m_pPort->PreRead(m_nSize, 0);
}
void CUint8ArraySample::Gather()
{
    // Size and offset must match those given in PreRead, since the answers are taken in the order
    // they were asked for.
    m_pPort->Gather(m_pBuffer.get(), m_nSize, 0);
}
void CUint8ArraySample::Sample() {}

#include "engine/hw/RegisterPorts.h"

#include <cstdio>
#include <mutex>

#include "engine/hw/MemoryArea.h"

namespace {

void readOnlyWrite(uint32_t offset)
{
    std::printf("Write made to Read Only Address %X\n", offset);
}

}  // namespace

template <typename TPort>
void CAreaPort<TPort>::SendNow()
{
    m_pArea->SendNow();
}
template <typename TPort>
void CAreaPort<TPort>::SendDelay()
{
    m_pArea->SendDelay();
}
template <typename TPort>
void CAreaPort<TPort>::GlobalLock()
{
    m_pArea->GlobalLock();
}
template <typename TPort>
void CAreaPort<TPort>::GlobalUnlock()
{
    m_pArea->GlobalUnlock();
}

template class CAreaPort<CPort8>;
template class CAreaPort<CPort16>;
template class CAreaPort<CPort32>;
template class CAreaPort<CPort8Array>;

uint8_t CRWPort8::Read()
{
    return m_pArea->Read8(m_nOffset);
}
void CRWPort8::PreRead()
{
    m_pArea->PreRead8(m_nOffset);
}
uint8_t CRWPort8::Gather()
{
    return m_pArea->Gather8(m_nOffset);
}
void CRWPort8::Write(uint8_t value)
{
    m_pArea->Write8(m_nOffset, value);
}

uint16_t CRWPort16::Read()
{
    return m_pArea->Read16(m_nOffset);
}
void CRWPort16::PreRead()
{
    m_pArea->PreRead16(m_nOffset);
}
uint16_t CRWPort16::Gather()
{
    return m_pArea->Gather16(m_nOffset);
}
void CRWPort16::Write(uint16_t value)
{
    m_pArea->Write16(m_nOffset, value);
}

uint32_t CRWPort32::Read()
{
    return m_pArea->Read32(m_nOffset);
}
void CRWPort32::PreRead()
{
    m_pArea->PreRead32(m_nOffset);
}
uint32_t CRWPort32::Gather()
{
    return m_pArea->Gather32(m_nOffset);
}
void CRWPort32::Write(uint32_t value)
{
    m_pArea->Write32(m_nOffset, value);
}

uint8_t CROPort8::Read()
{
    return m_pArea->Read8(m_nOffset);
}
void CROPort8::PreRead()
{
    m_pArea->PreRead8(m_nOffset);
}
uint8_t CROPort8::Gather()
{
    return m_pArea->Gather8(m_nOffset);
}
void CROPort8::Write(uint8_t)
{
    readOnlyWrite(m_nOffset);
}

uint16_t CROPort16::Read()
{
    return m_pArea->Read16(m_nOffset);
}
void CROPort16::PreRead()
{
    m_pArea->PreRead16(m_nOffset);
}
uint16_t CROPort16::Gather()
{
    return m_pArea->Gather16(m_nOffset);
}
void CROPort16::Write(uint16_t)
{
    readOnlyWrite(m_nOffset);
}

uint32_t CROPort32::Read()
{
    return m_pArea->Read32(m_nOffset);
}
void CROPort32::PreRead()
{
    m_pArea->PreRead32(m_nOffset);
}
uint32_t CROPort32::Gather()
{
    return m_pArea->Gather32(m_nOffset);
}
void CROPort32::Write(uint32_t)
{
    readOnlyWrite(m_nOffset);
}

// Two transactions of one byte each, the high byte first.
uint16_t CROPort16_8::Read()
{
    const uint16_t high = m_pArea->Read8(m_nOffset + 1);
    const uint16_t low = m_pArea->Read8(m_nOffset);
    return static_cast<uint16_t>((high << 8) | low);
}

void CROPort16_8::PreRead()
{
    m_pArea->PreRead8(m_nOffset + 1);
    m_pArea->PreRead8(m_nOffset);
}

uint16_t CROPort16_8::Gather()
{
    const uint16_t high = m_pArea->Gather8(m_nOffset + 1);
    const uint16_t low = m_pArea->Gather8(m_nOffset);
    return static_cast<uint16_t>((high << 8) | low);
}

void CROPort16_8::Write(uint16_t)
{
    readOnlyWrite(m_nOffset);
}

CWOPort8::CWOPort8(CMemoryArea* area, uint32_t offset, uint8_t reset)
    : CAreaPort(area, offset), CPortResettable(area), m_nShadow(reset), m_nReset(reset)
{
}

uint8_t CWOPort8::Read()
{
    return m_nShadow.load();
}
void CWOPort8::PreRead() {}
uint8_t CWOPort8::Gather()
{
    return m_nShadow.load();
}

// Shadow and queued write change together, so the shadow always matches the
// last value sent.
void CWOPort8::Write(uint8_t value)
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(value);
    m_pArea->Write8(m_nOffset, value);
}

void CWOPort8::Reset()
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(m_nReset);
}

CWOPort16::CWOPort16(CMemoryArea* area, uint32_t offset, uint16_t reset)
    : CAreaPort(area, offset), CPortResettable(area), m_nShadow(reset), m_nReset(reset)
{
}

uint16_t CWOPort16::Read()
{
    return m_nShadow.load();
}
void CWOPort16::PreRead() {}
uint16_t CWOPort16::Gather()
{
    return m_nShadow.load();
}

// Shadow and queued write change together, so the shadow always matches the
// last value sent.
void CWOPort16::Write(uint16_t value)
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(value);
    m_pArea->Write16(m_nOffset, value);
}

void CWOPort16::Reset()
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(m_nReset);
}

CWOPort32::CWOPort32(CMemoryArea* area, uint32_t offset, uint32_t reset)
    : CAreaPort(area, offset), CPortResettable(area), m_nShadow(reset), m_nReset(reset)
{
}

uint32_t CWOPort32::Read()
{
    return m_nShadow.load();
}
void CWOPort32::PreRead() {}
uint32_t CWOPort32::Gather()
{
    return m_nShadow.load();
}

// Shadow and queued write change together, so the shadow always matches the
// last value sent.
void CWOPort32::Write(uint32_t value)
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(value);
    m_pArea->Write32(m_nOffset, value);
}

void CWOPort32::Reset()
{
    std::lock_guard<std::recursive_mutex> lock(RegisterLock());
    m_nShadow.store(m_nReset);
}

uint8_t CRWPort8Array::Read(uint32_t index)
{
    return m_pArea->Read8(m_nOffset + index);
}
void CRWPort8Array::PreRead(uint32_t index)
{
    m_pArea->PreRead8(m_nOffset + index);
}
uint8_t CRWPort8Array::Gather(uint32_t index)
{
    return m_pArea->Gather8(m_nOffset + index);
}

void CRWPort8Array::Read(uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t k = 0; k < count; ++k)
        buffer[k] = m_pArea->Read8(m_nOffset + start + k);
}

void CRWPort8Array::PreRead(uint32_t count, uint32_t start)
{
    for (uint32_t k = 0; k < count; ++k)
        m_pArea->PreRead8(m_nOffset + start + k);
}

void CRWPort8Array::Gather(uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t k = 0; k < count; ++k)
        buffer[k] = m_pArea->Gather8(m_nOffset + start + k);
}

void CRWPort8Array::Write(uint32_t index, uint8_t value)
{
    m_pArea->Write8(m_nOffset + index, value);
}

void CRWPort8Array::Write(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t k = 0; k < count; ++k)
        m_pArea->Write8(m_nOffset + start + k, buffer[k]);
}

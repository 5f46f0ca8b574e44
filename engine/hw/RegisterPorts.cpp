/*
 * Implements the register ports as thin calls into their area at a fixed offset. A table of
 * member-function pointers per width, kAccess, lets the read-write, read-only and write-only
 * templates share one body for 8, 16 and 32 bits. Write-only ports never read the area: they
 * answer from a shadow, which starts at the reset value and follows each Write. A write to a
 * read-only port is dropped with a printed message.
 */
#include "engine/hw/RegisterPorts.h"

#include <cstdio>
#include <mutex>

#include "engine/hw/MemoryArea.h"

namespace {

void readOnlyWrite(uint32_t offset)
{
    std::printf("Write made to Read Only Address %X\n", offset);
}

// The area's accessors of one register width.
template <typename TValue>
struct SAreaAccess {
    // Pointers to virtual methods still dispatch on the object, so a call through them reaches the
    // concrete area's override.
    TValue (CMemoryArea::*read)(uint32_t);
    void (CMemoryArea::*preRead)(uint32_t);
    TValue (CMemoryArea::*gather)(uint32_t);
    void (CMemoryArea::*write)(uint32_t, TValue);
};

// The unnamed argument only selects the overload by its type; its value is not used.
constexpr SAreaAccess<uint8_t> accessOf(uint8_t)
{
    return {&CMemoryArea::Read8, &CMemoryArea::PreRead8, &CMemoryArea::Gather8, &CMemoryArea::Write8};
}
constexpr SAreaAccess<uint16_t> accessOf(uint16_t)
{
    return {&CMemoryArea::Read16, &CMemoryArea::PreRead16, &CMemoryArea::Gather16, &CMemoryArea::Write16};
}
constexpr SAreaAccess<uint32_t> accessOf(uint32_t)
{
    return {&CMemoryArea::Read32, &CMemoryArea::PreRead32, &CMemoryArea::Gather32, &CMemoryArea::Write32};
}

template <typename TValue>
constexpr SAreaAccess<TValue> kAccess = accessOf(TValue{});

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

// The member bodies are defined in this source file, so each port type used elsewhere has to be
// instantiated here, or its users fail to link.
template class CAreaPort<CPort8>;
template class CAreaPort<CPort16>;
template class CAreaPort<CPort32>;
template class CAreaPort<CPort8Array>;

template <typename TPort>
typename TPort::Value CRegisterPort<TPort>::Read()
{
    return (this->m_pArea->*kAccess<Value>.read)(this->m_nOffset);
}
template <typename TPort>
void CRegisterPort<TPort>::PreRead()
{
    (this->m_pArea->*kAccess<Value>.preRead)(this->m_nOffset);
}
template <typename TPort>
typename TPort::Value CRegisterPort<TPort>::Gather()
{
    return (this->m_pArea->*kAccess<Value>.gather)(this->m_nOffset);
}

template <typename TPort>
void CRWPort<TPort>::Write(typename TPort::Value value)
{
    (this->m_pArea->*kAccess<typename TPort::Value>.write)(this->m_nOffset, value);
}

template <typename TPort>
void CROPort<TPort>::Write(typename TPort::Value)
{
    readOnlyWrite(this->m_nOffset);
}

// Two transactions of one byte each, the high byte first.
uint16_t CROPort16_8::Read()
{
    const uint16_t high = m_pArea->Read8(m_nOffset + 1);
    const uint16_t low = m_pArea->Read8(m_nOffset);
    // With 0x12 at offset + 1 and 0x34 at offset, the result is 0x1234.
    return static_cast<uint16_t>((high << 8) | low);
}

void CROPort16_8::PreRead()
{
    // The order matches Gather, high byte and then low; change the two together.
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

template <typename TPort>
CWOPort<TPort>::CWOPort(CMemoryArea* area, uint32_t offset, Value reset)
    : CAreaPort<TPort>(area, offset), CPortResettable(area), m_nShadow(reset), m_nReset(reset)
{
}

template <typename TPort>
typename TPort::Value CWOPort<TPort>::Read()
{
    return m_nShadow.load();
}
// Nothing is requested, because Gather answers from the shadow; a write-only port can thus stand
// among others in a PreRead and Gather sequence.
template <typename TPort>
void CWOPort<TPort>::PreRead()
{
}
template <typename TPort>
typename TPort::Value CWOPort<TPort>::Gather()
{
    return m_nShadow.load();
}

// Shadow and queued write change together, so the shadow always matches the
// last value sent.
template <typename TPort>
void CWOPort<TPort>::Write(Value value)
{
    // Without the lock, two writers could leave one value in the shadow and the other last in the
    // queue. It is recursive, so a caller that already holds it for a read-modify-write can call
    // Write.
    std::lock_guard<std::recursive_mutex> lock(this->RegisterLock());
    m_nShadow.store(value);
    (this->m_pArea->*kAccess<Value>.write)(this->m_nOffset, value);
}

template <typename TPort>
void CWOPort<TPort>::Reset()
{
    // Waits for a Write or a locked read-modify-write in progress, so the reset value does not
    // land in the middle of one.
    std::lock_guard<std::recursive_mutex> lock(this->RegisterLock());
    m_nShadow.store(m_nReset);
}

template class CRegisterPort<CPort8>;
template class CRegisterPort<CPort16>;
template class CRegisterPort<CPort32>;
template class CRWPort<CPort8>;
template class CRWPort<CPort16>;
template class CRWPort<CPort32>;
template class CROPort<CPort8>;
template class CROPort<CPort16>;
template class CROPort<CPort32>;
template class CWOPort<CPort8>;
template class CWOPort<CPort16>;
template class CWOPort<CPort32>;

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
    // At array offset 0x20, start 4 and count 3 read 0x24, 0x25 and 0x26 one after the other; a
    // count of 0 leaves the buffer untouched.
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
    // Walks the same offsets in the same order as PreRead, so both calls need the same count and
    // start.
    for (uint32_t k = 0; k < count; ++k)
        buffer[k] = m_pArea->Gather8(m_nOffset + start + k);
}

void CRWPort8Array::Write(uint32_t index, uint8_t value)
{
    m_pArea->Write8(m_nOffset + index, value);
}

void CRWPort8Array::Write(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    // Goes out as one Write8 per element, in ascending order, not as a single array write.
    for (uint32_t k = 0; k < count; ++k)
        m_pArea->Write8(m_nOffset + start + k, buffer[k]);
}

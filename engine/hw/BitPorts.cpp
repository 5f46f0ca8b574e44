#include "engine/hw/BitPorts.h"

namespace {

// Shifts and masks in 64 bits so that any first bit and width stay defined.
uint64_t fieldMask(uint8_t firstBit, uint8_t width, int bits)
{
    uint64_t mask = width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    mask = firstBit >= 64 ? 0 : mask << firstBit;
    return bits >= 64 ? mask : mask & ((uint64_t{1} << bits) - 1);
}

uint64_t shiftDown(uint64_t value, uint8_t bits)
{
    return bits >= 64 ? 0 : value >> bits;
}

uint64_t shiftUp(uint64_t value, uint8_t bits)
{
    return bits >= 64 ? 0 : value << bits;
}

}  // namespace

CBitPort8::CBitPort8(CPort8* parent, uint8_t firstBit, uint8_t width)
    : CFieldPort(parent), m_nFirstBit(firstBit),
      m_nMask(static_cast<uint8_t>(width > 7 ? 0xFF : fieldMask(firstBit, width, 8)))
{
}

uint8_t CBitPort8::Read()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Read() & m_nMask, m_nFirstBit));
}
void CBitPort8::PreRead()
{
    m_pParent->PreRead();
}
uint8_t CBitPort8::Gather()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Gather() & m_nMask, m_nFirstBit));
}

void CBitPort8::Write(uint8_t value)
{
    std::lock_guard<std::recursive_mutex> lock(m_pParent->RegisterLock());
    const uint64_t kept = m_pParent->Read() & ~uint64_t{m_nMask};
    m_pParent->Write(static_cast<uint8_t>(kept | (shiftUp(value, m_nFirstBit) & m_nMask)));
}

CBitPort8_16::CBitPort8_16(CPort16* parent, uint8_t firstBit, uint8_t width)
    : CFieldPort(parent), m_nFirstBit(firstBit), m_nMask(static_cast<uint16_t>(fieldMask(firstBit, width, 16)))
{
}

uint8_t CBitPort8_16::Read()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Read() & m_nMask, m_nFirstBit));
}
void CBitPort8_16::PreRead()
{
    m_pParent->PreRead();
}
uint8_t CBitPort8_16::Gather()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Gather() & m_nMask, m_nFirstBit));
}

void CBitPort8_16::Write(uint8_t value)
{
    std::lock_guard<std::recursive_mutex> lock(m_pParent->RegisterLock());
    const uint64_t kept = m_pParent->Read() & ~uint64_t{m_nMask};
    m_pParent->Write(static_cast<uint16_t>(kept | (shiftUp(value, m_nFirstBit) & m_nMask)));
}

CBitPort16::CBitPort16(CPort16* parent, uint8_t firstBit, uint8_t width)
    : CFieldPort(parent), m_nFirstBit(firstBit), m_nMask(static_cast<uint16_t>(fieldMask(firstBit, width, 16)))
{
}

uint16_t CBitPort16::Read()
{
    return static_cast<uint16_t>(shiftDown(m_pParent->Read() & m_nMask, m_nFirstBit));
}
void CBitPort16::PreRead()
{
    m_pParent->PreRead();
}
uint16_t CBitPort16::Gather()
{
    return static_cast<uint16_t>(shiftDown(m_pParent->Gather() & m_nMask, m_nFirstBit));
}

void CBitPort16::Write(uint16_t value)
{
    std::lock_guard<std::recursive_mutex> lock(m_pParent->RegisterLock());
    const uint64_t kept = m_pParent->Read() & ~uint64_t{m_nMask};
    m_pParent->Write(static_cast<uint16_t>(kept | (shiftUp(value, m_nFirstBit) & m_nMask)));
}

CBitPort8_32::CBitPort8_32(CPort32* parent, uint8_t firstBit, uint8_t width)
    : CFieldPort(parent), m_nFirstBit(firstBit), m_nMask(static_cast<uint32_t>(fieldMask(firstBit, width, 32)))
{
}

uint8_t CBitPort8_32::Read()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Read() & m_nMask, m_nFirstBit));
}
void CBitPort8_32::PreRead()
{
    m_pParent->PreRead();
}
uint8_t CBitPort8_32::Gather()
{
    return static_cast<uint8_t>(shiftDown(m_pParent->Gather() & m_nMask, m_nFirstBit));
}

void CBitPort8_32::Write(uint8_t value)
{
    std::lock_guard<std::recursive_mutex> lock(m_pParent->RegisterLock());
    const uint64_t kept = m_pParent->Read() & ~uint64_t{m_nMask};
    m_pParent->Write(static_cast<uint32_t>(kept | (shiftUp(value, m_nFirstBit) & m_nMask)));
}

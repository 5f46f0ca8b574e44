/*
 * Splits register accesses of one to eight bytes into single-byte requests to the USB client, at
 * the area's base plus the offset. A read has three stages: PreRead queues a request for each
 * byte, ReadNow fetches the replies, and Gather takes them in the order of the requests. The Read
 * methods run all three under the client's lock. Callers of the separate PreRead and Gather
 * methods do the middle stage themselves and must gather with the same offsets, widths and order.
 * Writes hand over their bytes lowest first.
 */
#include "engine/hw/DirectArea.h"

#include <cstdio>

#include "engine/hw/UsbArea.h"

CPelkeDirectArea::CPelkeDirectArea(CUsbArea* usb, uint32_t base, uint32_t size, const char* name, const char* tag)
    : CMemoryArea(size, name, tag), m_pUsb(usb), m_nBase(base)
{
}

// The batch lives in the USB client; the area has no queue of its own, so this and the next three
// calls only pass through.
void CPelkeDirectArea::SendNow()
{
    m_pUsb->SendNow();
}
void CPelkeDirectArea::SendDelay()
{
    m_pUsb->SendDelay();
}
void CPelkeDirectArea::GlobalLock()
{
    m_pUsb->GlobalLock();
}
void CPelkeDirectArea::GlobalUnlock()
{
    m_pUsb->GlobalUnlock();
}

// Multi-byte reads ask for the highest byte first and take the replies in the
// same order; the value is little-endian.
void CPelkeDirectArea::PreReadBytes(uint32_t offset, int count)
{
    // The index is signed so that the loop can end at -1. Four bytes at offset 0x10 are requested
    // as 0x13, 0x12, 0x11, 0x10.
    for (int i = count - 1; i >= 0; --i)
        m_pUsb->PreRead(m_nBase + offset + static_cast<uint32_t>(i));
}

uint64_t CPelkeDirectArea::GatherBytes(uint32_t offset, int count)
{
    uint64_t value = 0;
    // Must run in the same order as PreReadBytes, or replies would land in the wrong byte. The
    // cast to 64 bits comes before the shift, which reaches 56 for the eighth byte. Replies 0x12
    // and 0x34 for a count of 2 give 0x1234.
    for (int i = count - 1; i >= 0; --i)
        value |= static_cast<uint64_t>(m_pUsb->Gather(m_nBase + offset + static_cast<uint32_t>(i))) << (8 * i);
    return value;
}

uint64_t CPelkeDirectArea::ReadBytes(uint32_t offset, int count)
{
    // The lock is held from the first request to the last reply, so that another thread's reads
    // under it cannot mix with these and upset the pairing.
    m_pUsb->Lock();
    PreReadBytes(offset, count);
    m_pUsb->ReadNow();
    const uint64_t value = GatherBytes(offset, count);
    m_pUsb->UnLock();
    return value;
}

void CPelkeDirectArea::WriteBytes(uint32_t offset, uint64_t value, int count)
{
    // The value 0x1234 at offset 4 puts 0x34 at 4 and 0x12 at 5.
    for (int i = 0; i < count; ++i)
        m_pUsb->Write(m_nBase + offset + static_cast<uint32_t>(i), static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t CPelkeDirectArea::Read8(uint32_t offset)
{
    return static_cast<uint8_t>(ReadBytes(offset, 1));
}
void CPelkeDirectArea::PreRead8(uint32_t offset)
{
    PreReadBytes(offset, 1);
}
uint8_t CPelkeDirectArea::Gather8(uint32_t offset)
{
    return static_cast<uint8_t>(GatherBytes(offset, 1));
}

void CPelkeDirectArea::Write8(uint32_t offset, uint8_t value)
{
    // Printing does not affect the write, which follows in every case. Mode 1 prints the name and
    // the value on one line; mode 2 prints the tag and then an offset and byte in hex.
    if (ShouldPrint(offset)) {
        if (getDebug() == 1)
            std::printf(":DEBUG:UINT8:%s 0x%X,0x%X;\n", getName(), offset, unsigned{value});
        else if (getDebug() == 2)
            std::printf("%s\no%X %X\n", getTag(), offset, unsigned{value});
    }
    WriteBytes(offset, value, 1);
}

uint16_t CPelkeDirectArea::Read16(uint32_t offset)
{
    return static_cast<uint16_t>(ReadBytes(offset, 2));
}
void CPelkeDirectArea::PreRead16(uint32_t offset)
{
    PreReadBytes(offset, 2);
}
uint16_t CPelkeDirectArea::Gather16(uint32_t offset)
{
    return static_cast<uint16_t>(GatherBytes(offset, 2));
}

void CPelkeDirectArea::Write16(uint32_t offset, uint16_t value)
{
    // Mode 2 lists single bytes in the order WriteBytes sends them: 0x1234 at offset 0x10 prints
    // "o10 34" and then "o11 12". ShouldPrint is asked once, for the first offset only.
    if (ShouldPrint(offset)) {
        if (getDebug() == 1)
            std::printf(":DEBUG:UINT16:%s 0x%X,0x%X;\n", getName(), offset, unsigned{value});
        else if (getDebug() == 2)
            std::printf("%s\no%X %X\no%X %X\n", getTag(), offset, value & 0xFFu, offset + 1, unsigned{value} >> 8);
    }
    WriteBytes(offset, value, 2);
}

uint32_t CPelkeDirectArea::Read32(uint32_t offset)
{
    return static_cast<uint32_t>(ReadBytes(offset, 4));
}
void CPelkeDirectArea::PreRead32(uint32_t offset)
{
    PreReadBytes(offset, 4);
}
uint32_t CPelkeDirectArea::Gather32(uint32_t offset)
{
    return static_cast<uint32_t>(GatherBytes(offset, 4));
}

void CPelkeDirectArea::Write32(uint32_t offset, uint32_t value)
{
    // The top byte needs no mask, because shifting a 32-bit value down by 24 leaves just 8 bits.
    if (ShouldPrint(offset)) {
        if (getDebug() == 1)
            std::printf(":DEBUG:UINT32:%s 0x%X,0x%X;\n", getName(), offset, value);
        else if (getDebug() == 2)
            std::printf("%s\no%X %X\no%X %X\no%X %X\no%X %X\n", getTag(), offset, value & 0xFFu, offset + 1,
                        (value >> 8) & 0xFFu, offset + 2, (value >> 16) & 0xFFu, offset + 3, value >> 24);
    }
    WriteBytes(offset, value, 4);
}

uint64_t CPelkeDirectArea::Read64(uint32_t offset)
{
    return ReadBytes(offset, 8);
}
void CPelkeDirectArea::PreRead64(uint32_t offset)
{
    PreReadBytes(offset, 8);
}
uint64_t CPelkeDirectArea::Gather64(uint32_t offset)
{
    return GatherBytes(offset, 8);
}

void CPelkeDirectArea::Write64(uint32_t offset, uint64_t value)
{
    // One line in every debug mode, ignore list or not.
    if (getDebug() != 0)
        std::printf(":DEBUG:UINT64:%s 0x%X,0x%X;\n", getName(), offset, static_cast<uint32_t>(value));
    WriteBytes(offset, value, 8);
}

uint8_t* CPelkeDirectArea::Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count)
{
    // Same three stages under one lock as ReadBytes, but the bytes are requested and gathered in
    // ascending order. The buffer must have room for count bytes.
    m_pUsb->Lock();
    PreRead8Array(offset, count);
    m_pUsb->ReadNow();
    Gather8Array(offset, buffer, count);
    m_pUsb->UnLock();
    return buffer;
}

void CPelkeDirectArea::PreRead8Array(uint32_t offset, uint8_t count)
{
    for (uint32_t k = 0; k < count; ++k)
        m_pUsb->PreRead(m_nBase + offset + k);
}

void CPelkeDirectArea::Gather8Array(uint32_t offset, uint8_t* buffer, uint8_t count)
{
    // Follows the ascending order of PreRead8Array, so buffer[k] receives the reply for offset +
    // k.
    for (uint32_t k = 0; k < count; ++k)
        buffer[k] = m_pUsb->Gather(m_nBase + offset + k);
}

void CPelkeDirectArea::Write8Array(uint32_t, const uint8_t*, uint8_t) {}

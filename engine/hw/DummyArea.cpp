/*
 * Serves register reads and writes from a caller's byte buffer, lowest byte at the lowest offset.
 * The typed and array accessors all go through Get and Put, which check the bounds byte by byte,
 * so an access that straddles the end is carried out only for the bytes inside.
 */
#include "engine/hw/DummyArea.h"

CDummyArea::CDummyArea(uint8_t* buffer, uint32_t size) : CMemoryArea(size, "DUMMY", "DUMMY"), m_pBuffer(buffer) {}

uint64_t CDummyArea::Get(uint64_t offset, int count) const
{
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        // The sum is 64 bits wide, so an offset near the top of the 32-bit range cannot wrap round
        // to the start of the buffer.
        const uint64_t at = offset + static_cast<uint64_t>(i);
        // With size 4 and bytes 10 20 30 40 (hex), Read32(2) takes 30 and 40 and gives 0x00004030.
        if (at < getSize())
            value |= static_cast<uint64_t>(m_pBuffer[at]) << (8 * i);
    }
    return value;
}

void CDummyArea::Put(uint64_t offset, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i) {
        const uint64_t at = offset + static_cast<uint64_t>(i);
        if (at < getSize())
            m_pBuffer[at] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint8_t CDummyArea::Read8(uint32_t offset)
{
    return static_cast<uint8_t>(Get(offset, 1));
}
void CDummyArea::Write8(uint32_t offset, uint8_t value)
{
    Put(offset, value, 1);
}
uint16_t CDummyArea::Read16(uint32_t offset)
{
    return static_cast<uint16_t>(Get(offset, 2));
}
void CDummyArea::Write16(uint32_t offset, uint16_t value)
{
    Put(offset, value, 2);
}
uint32_t CDummyArea::Read32(uint32_t offset)
{
    return static_cast<uint32_t>(Get(offset, 4));
}
void CDummyArea::Write32(uint32_t offset, uint32_t value)
{
    Put(offset, value, 4);
}
uint64_t CDummyArea::Read64(uint32_t offset)
{
    return Get(offset, 8);
}
void CDummyArea::Write64(uint32_t offset, uint64_t value)
{
    Put(offset, value, 8);
}

uint8_t* CDummyArea::Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count)
{
    for (uint32_t k = 0; k < count; ++k)
        buffer[k] = static_cast<uint8_t>(Get(uint64_t{offset} + k, 1));
    return buffer;
}

void CDummyArea::Write8Array(uint32_t offset, const uint8_t* buffer, uint8_t count)
{
    for (uint32_t k = 0; k < count; ++k)
        Put(uint64_t{offset} + k, buffer[k], 1);
}

void CDummyArea::Clear()
{
    // Write8 is virtual, so a subclass that overrides it sees each cleared byte.
    for (uint32_t offset = 0; offset < getSize(); ++offset)
        Write8(offset, 0);
}

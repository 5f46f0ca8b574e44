// An area over a plain byte buffer (little-endian), for code that runs without
// module registers. Accesses outside the buffer read 0 and write nothing.
// The pre-read and gather halves are left to subclasses.
#pragma once

#include "engine/hw/MemoryArea.h"

class CDummyArea : public CMemoryArea {
public:
    // The buffer is not owned and must hold size bytes.
    CDummyArea(uint8_t* buffer, uint32_t size);

    uint8_t Read8(uint32_t offset) override;
    void Write8(uint32_t offset, uint8_t value) override;
    uint16_t Read16(uint32_t offset) override;
    void Write16(uint32_t offset, uint16_t value) override;
    uint32_t Read32(uint32_t offset) override;
    void Write32(uint32_t offset, uint32_t value) override;
    uint64_t Read64(uint32_t offset) override;
    void Write64(uint32_t offset, uint64_t value) override;
    uint8_t* Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count) override;
    void Write8Array(uint32_t offset, const uint8_t* buffer, uint8_t count) override;

    // Writes 0 through Write8 at every offset below the size.
    void Clear();

private:
    uint64_t Get(uint64_t offset, int count) const;
    void Put(uint64_t offset, uint64_t value, int count);

    uint8_t* m_pBuffer;
};

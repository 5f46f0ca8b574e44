// A register area held in memory: multi-byte registers little-endian at
// consecutive addresses, as on the module.
#pragma once

#include <cstdint>
#include <map>

#include "engine/hw/MemoryArea.h"

class CRcmdFakeArea : public CMemoryArea {
public:
    CRcmdFakeArea() : CMemoryArea(0x10000, "FAKE", "fake") {}

    uint8_t Read8(uint32_t offset) override { return Byte(offset); }
    void PreRead8(uint32_t) override {}
    uint8_t Gather8(uint32_t offset) override { return Byte(offset); }
    void Write8(uint32_t offset, uint8_t value) override { bytes[offset] = value; }

    uint16_t Read16(uint32_t offset) override { return static_cast<uint16_t>(Get(offset, 2)); }
    void PreRead16(uint32_t) override {}
    uint16_t Gather16(uint32_t offset) override { return Read16(offset); }
    void Write16(uint32_t offset, uint16_t value) override { Put(offset, value, 2); }

    uint32_t Read32(uint32_t offset) override { return static_cast<uint32_t>(Get(offset, 4)); }
    void PreRead32(uint32_t) override {}
    uint32_t Gather32(uint32_t offset) override { return Read32(offset); }
    void Write32(uint32_t offset, uint32_t value) override { Put(offset, value, 4); }

    uint64_t Read64(uint32_t offset) override { return Get(offset, 8); }
    void PreRead64(uint32_t) override {}
    uint64_t Gather64(uint32_t offset) override { return Get(offset, 8); }
    void Write64(uint32_t offset, uint64_t value) override { Put(offset, value, 8); }

    uint8_t* Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count) override
    {
        for (uint8_t i = 0; i < count; ++i)
            buffer[i] = Byte(offset + i);
        return buffer;
    }
    void PreRead8Array(uint32_t, uint8_t) override {}
    void Gather8Array(uint32_t offset, uint8_t* buffer, uint8_t count) override { Read8Array(offset, buffer, count); }
    void Write8Array(uint32_t offset, const uint8_t* buffer, uint8_t count) override
    {
        for (uint8_t i = 0; i < count; ++i)
            bytes[offset + i] = buffer[i];
    }

    std::map<uint32_t, uint8_t> bytes;

private:
    uint8_t Byte(uint32_t offset) const
    {
        auto it = bytes.find(offset);
        return it == bytes.end() ? 0 : it->second;
    }
    uint64_t Get(uint32_t offset, int n) const
    {
        uint64_t value = 0;
        for (int i = n - 1; i >= 0; --i)
            value = (value << 8) | Byte(offset + static_cast<uint32_t>(i));
        return value;
    }
    void Put(uint32_t offset, uint64_t value, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes[offset + static_cast<uint32_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    }
};

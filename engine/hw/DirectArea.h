// Byte registers of the module at base + offset, reached through the USB client.
// Multi-byte values are little-endian; reads request the highest byte first.
#pragma once

#include "engine/hw/MemoryArea.h"

class CUsbArea;

// Adds the base to each offset and leaves transport, batching and locking to the USB client. This
// class stores no register values.
class CPelkeDirectArea : public CMemoryArea {
public:
    // The name and tag appear in the debug prints of the writes: the name in mode 1, the tag in
    // mode 2.
    CPelkeDirectArea(CUsbArea* usb, uint32_t base, uint32_t size, const char* name, const char* tag);

    void SendNow() override;
    void SendDelay() override;
    void GlobalLock() override;
    void GlobalUnlock() override;

    // Each width comes as a complete read, a split PreRead and Gather pair, and a write. The pair
    // lets several registers share one ReadNow instead of fetching each by itself.
    uint8_t Read8(uint32_t offset) override;
    void PreRead8(uint32_t offset) override;
    uint8_t Gather8(uint32_t offset) override;
    void Write8(uint32_t offset, uint8_t value) override;

    uint16_t Read16(uint32_t offset) override;
    void PreRead16(uint32_t offset) override;
    uint16_t Gather16(uint32_t offset) override;
    void Write16(uint32_t offset, uint16_t value) override;

    uint32_t Read32(uint32_t offset) override;
    void PreRead32(uint32_t offset) override;
    uint32_t Gather32(uint32_t offset) override;
    void Write32(uint32_t offset, uint32_t value) override;

    uint64_t Read64(uint32_t offset) override;
    void PreRead64(uint32_t offset) override;
    uint64_t Gather64(uint32_t offset) override;
    void Write64(uint32_t offset, uint64_t value) override;

    // Returns the buffer it was given. The count is 8 bits wide, so one call covers at most 255
    // bytes.
    uint8_t* Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count) override;
    void PreRead8Array(uint32_t offset, uint8_t count) override;
    void Gather8Array(uint32_t offset, uint8_t* buffer, uint8_t count) override;
    // Writes nothing: ports write arrays byte by byte through Write8.
    void Write8Array(uint32_t offset, const uint8_t* buffer, uint8_t count) override;

    uint32_t getBase() const { return m_nBase; }

private:
    // These four do the work for all widths. The count is in bytes, from 1 to 8, as the value is
    // carried in 64 bits.
    uint64_t ReadBytes(uint32_t offset, int count);
    void PreReadBytes(uint32_t offset, int count);
    uint64_t GatherBytes(uint32_t offset, int count);
    void WriteBytes(uint32_t offset, uint64_t value, int count);

    // Not deleted here, so the client must outlive the area.
    CUsbArea* m_pUsb;
    uint32_t m_nBase;
};

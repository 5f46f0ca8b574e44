// The clock synthesisers' 32-bit serial registers, each loaded through five byte
// registers at base + 0 to base + 4 (four value bytes and a strobe). Only Write32
// does anything; reads yield 0.
#pragma once

#include <mutex>

#include "engine/hw/MemoryArea.h"

class CUsbArea;

class CPelkeSerialArea : public CMemoryArea {
public:
    CPelkeSerialArea(CUsbArea* usb, uint32_t base, uint32_t size, const char* name, const char* tag);

    void SendNow() override;
    void SendDelay() override;
    void GlobalLock() override;
    void GlobalUnlock() override;

    uint8_t Read8(uint32_t) override { return 0; }
    void PreRead8(uint32_t) override {}
    uint8_t Gather8(uint32_t) override { return 0; }
    void Write8(uint32_t, uint8_t) override {}

    uint16_t Read16(uint32_t) override { return 0; }
    void PreRead16(uint32_t) override {}
    uint16_t Gather16(uint32_t) override { return 0; }
    void Write16(uint32_t, uint16_t) override {}

    uint32_t Read32(uint32_t) override { return 0; }
    void PreRead32(uint32_t) override {}
    uint32_t Gather32(uint32_t) override { return 0; }
    // Loads serial register reg (0 to 7) with value; queued, not flushed.
    void Write32(uint32_t reg, uint32_t value) override;

    uint64_t Read64(uint32_t) override { return 0; }
    void PreRead64(uint32_t) override {}
    uint64_t Gather64(uint32_t) override { return 0; }
    void Write64(uint32_t, uint64_t) override {}

    uint8_t* Read8Array(uint32_t, uint8_t* buffer, uint8_t) override { return buffer; }
    void PreRead8Array(uint32_t, uint8_t) override {}
    void Gather8Array(uint32_t, uint8_t*, uint8_t) override {}
    void Write8Array(uint32_t, const uint8_t*, uint8_t) override {}

    uint32_t getBase() const { return m_nBase; }

    // Shared by all serial areas: two loads never interleave.
    static std::mutex areaMutex;

private:
    CUsbArea* m_pUsb;
    uint32_t m_nBase;
};

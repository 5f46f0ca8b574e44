// A register area: a named window of module registers (base address, size) with
// typed access by offset. Ports reach the hardware only through their area.
// Accesses are not bounded by the size on hardware areas.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class CPortResettable;

class CMemoryArea {
public:
    // name and tag are held by reference and must outlive the area (literals).
    CMemoryArea(uint32_t size, const char* name, const char* tag);
    virtual ~CMemoryArea();

    CMemoryArea(const CMemoryArea&) = delete;
    CMemoryArea& operator=(const CMemoryArea&) = delete;

    virtual void SendNow() {}
    virtual void SendDelay() {}
    virtual void GlobalLock() {}
    virtual void GlobalUnlock() {}

    // Each ReadN is a complete read of its own; PreReadN and GatherN are the two
    // halves of a read inside a transaction the caller runs on the USB client.
    virtual uint8_t Read8(uint32_t offset) = 0;
    virtual void PreRead8(uint32_t offset) = 0;
    virtual uint8_t Gather8(uint32_t offset) = 0;
    virtual void Write8(uint32_t offset, uint8_t value) = 0;

    virtual uint16_t Read16(uint32_t offset) = 0;
    virtual void PreRead16(uint32_t offset) = 0;
    virtual uint16_t Gather16(uint32_t offset) = 0;
    virtual void Write16(uint32_t offset, uint16_t value) = 0;

    virtual uint32_t Read32(uint32_t offset) = 0;
    virtual void PreRead32(uint32_t offset) = 0;
    virtual uint32_t Gather32(uint32_t offset) = 0;
    virtual void Write32(uint32_t offset, uint32_t value) = 0;

    virtual uint64_t Read64(uint32_t offset) = 0;
    virtual void PreRead64(uint32_t offset) = 0;
    virtual uint64_t Gather64(uint32_t offset) = 0;
    virtual void Write64(uint32_t offset, uint64_t value) = 0;

    virtual uint8_t* Read8Array(uint32_t offset, uint8_t* buffer, uint8_t count) = 0;
    virtual void PreRead8Array(uint32_t offset, uint8_t count) = 0;
    virtual void Gather8Array(uint32_t offset, uint8_t* buffer, uint8_t count) = 0;
    virtual void Write8Array(uint32_t offset, const uint8_t* buffer, uint8_t count) = 0;

    // 0 off, 1 one line per write, 2 one line per byte written.
    void SetDebug(uint8_t mode) { m_nDebug.store(mode); }
    uint8_t getDebug() const { return m_nDebug.load(); }
    void AddDebugIgnore(uint32_t offset);
    bool IgnoreDebug(uint32_t offset) const;

    // Write-only ports register at construction; Reset returns each shadow to
    // its reset value, in registration order, without touching the hardware.
    void RegisterReset(CPortResettable* port);
    void Reset();

    uint32_t getSize() const { return m_nSize; }
    const char* getName() const { return m_pName; }
    const char* getTag() const { return m_pTag; }

protected:
    // True when a write at offset is to be printed in the current mode.
    bool ShouldPrint(uint32_t offset) const;

private:
    mutable std::mutex m_debugMutex;  // the ignore list may change at run time
    std::vector<uint32_t> m_ignore;
    std::vector<CPortResettable*> m_reset;
    uint32_t m_nSize;
    std::atomic<uint8_t> m_nDebug;
    const char* m_pName;
    const char* m_pTag;
};

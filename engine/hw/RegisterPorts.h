// Ports on whole registers of an area: read-write, read-only, write-only with a
// shadow, and the read-write byte array.
#pragma once

#include <atomic>

#include "engine/hw/Port.h"

class CMemoryArea;

// A register of an area at an offset, on one of the port bases (CPort8 ...
// CPort8Array); the batch operations (SendNow, SendDelay, GlobalLock,
// GlobalUnlock) go to the area.
template <typename TPort>
class CAreaPort : public TPort {
public:
    void SendNow() override;
    void SendDelay() override;
    void GlobalLock() override;
    void GlobalUnlock() override;

protected:
    // portArgs go to the port base (the element count of an array).
    template <typename... TArgs>
    CAreaPort(CMemoryArea* area, uint32_t offset, TArgs... portArgs)
        : TPort(portArgs...), m_pArea(area), m_nOffset(offset)
    {
    }

    CMemoryArea* m_pArea;
    uint32_t m_nOffset;
};

extern template class CAreaPort<CPort8>;
extern template class CAreaPort<CPort16>;
extern template class CAreaPort<CPort32>;
extern template class CAreaPort<CPort8Array>;

class CRWPort8 : public CAreaPort<CPort8> {
public:
    CRWPort8(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
};

class CRWPort16 : public CAreaPort<CPort16> {
public:
    CRWPort16(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
};

class CRWPort32 : public CAreaPort<CPort32> {
public:
    CRWPort32(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint32_t Read() override;
    void PreRead() override;
    uint32_t Gather() override;
    void Write(uint32_t value) override;
};

// Read-only ports: a write prints "Write made to Read Only Address" and writes nothing.
class CROPort8 : public CAreaPort<CPort8> {
public:
    CROPort8(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
};

class CROPort16 : public CAreaPort<CPort16> {
public:
    CROPort16(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
};

class CROPort32 : public CAreaPort<CPort32> {
public:
    CROPort32(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint32_t Read() override;
    void PreRead() override;
    uint32_t Gather() override;
    void Write(uint32_t value) override;
};

// A 16-bit read-only register read as two separate byte reads, high byte first.
class CROPort16_8 : public CAreaPort<CPort16> {
public:
    CROPort16_8(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
};

// Write-only ports answer reads from a shadow of the last value written (the
// reset value until the first write); Reset restores it without a hardware write.
class CWOPort8 : public CAreaPort<CPort8>, public CPortResettable {
public:
    CWOPort8(CMemoryArea* area, uint32_t offset, uint8_t reset);
    uint8_t Read() override;
    void PreRead() override;
    uint8_t Gather() override;
    void Write(uint8_t value) override;
    void Reset() override;

private:
    std::atomic<uint8_t> m_nShadow;
    uint8_t m_nReset;
};

class CWOPort16 : public CAreaPort<CPort16>, public CPortResettable {
public:
    CWOPort16(CMemoryArea* area, uint32_t offset, uint16_t reset);
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
    void Reset() override;

private:
    std::atomic<uint16_t> m_nShadow;
    uint16_t m_nReset;
};

class CWOPort32 : public CAreaPort<CPort32>, public CPortResettable {
public:
    CWOPort32(CMemoryArea* area, uint32_t offset, uint32_t reset);
    uint32_t Read() override;
    void PreRead() override;
    uint32_t Gather() override;
    void Write(uint32_t value) override;
    void Reset() override;

private:
    std::atomic<uint32_t> m_nShadow;
    uint32_t m_nReset;
};

class CRWPort8Array : public CAreaPort<CPort8Array> {
public:
    CRWPort8Array(CMemoryArea* area, uint32_t offset, uint32_t count) : CAreaPort(area, offset, count) {}
    uint8_t Read(uint32_t index) override;
    void PreRead(uint32_t index) override;
    uint8_t Gather(uint32_t index) override;
    void Read(uint8_t* buffer, uint32_t count, uint32_t start) override;
    void PreRead(uint32_t count, uint32_t start) override;
    void Gather(uint8_t* buffer, uint32_t count, uint32_t start) override;
    void Write(uint32_t index, uint8_t value) override;
    void Write(const uint8_t* buffer, uint32_t count, uint32_t start) override;
};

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

// A register of one width read from the area (TPort is CPort8, CPort16 or
// CPort32); the forms below differ in their writes.
template <typename TPort>
class CRegisterPort : public CAreaPort<TPort> {
public:
    using Value = typename TPort::Value;

    Value Read() override;
    void PreRead() override;
    Value Gather() override;

protected:
    CRegisterPort(CMemoryArea* area, uint32_t offset) : CAreaPort<TPort>(area, offset) {}
};

template <typename TPort>
class CRWPort : public CRegisterPort<TPort> {
public:
    CRWPort(CMemoryArea* area, uint32_t offset) : CRegisterPort<TPort>(area, offset) {}
    void Write(typename TPort::Value value) override;
};

// Read-only ports: a write prints "Write made to Read Only Address" and writes nothing.
template <typename TPort>
class CROPort : public CRegisterPort<TPort> {
public:
    CROPort(CMemoryArea* area, uint32_t offset) : CRegisterPort<TPort>(area, offset) {}
    void Write(typename TPort::Value value) override;
};

// Write-only ports answer reads from a shadow of the last value written (the
// reset value until the first write); Reset restores it without a hardware write.
template <typename TPort>
class CWOPort : public CAreaPort<TPort>, public CPortResettable {
public:
    using Value = typename TPort::Value;

    CWOPort(CMemoryArea* area, uint32_t offset, Value reset);
    Value Read() override;
    void PreRead() override;
    Value Gather() override;
    void Write(Value value) override;
    void Reset() override;

private:
    std::atomic<Value> m_nShadow;
    Value m_nReset;
};

extern template class CRegisterPort<CPort8>;
extern template class CRegisterPort<CPort16>;
extern template class CRegisterPort<CPort32>;
extern template class CRWPort<CPort8>;
extern template class CRWPort<CPort16>;
extern template class CRWPort<CPort32>;
extern template class CROPort<CPort8>;
extern template class CROPort<CPort16>;
extern template class CROPort<CPort32>;
extern template class CWOPort<CPort8>;
extern template class CWOPort<CPort16>;
extern template class CWOPort<CPort32>;

using CRWPort8 = CRWPort<CPort8>;
using CRWPort16 = CRWPort<CPort16>;
using CRWPort32 = CRWPort<CPort32>;
using CROPort8 = CROPort<CPort8>;
using CROPort16 = CROPort<CPort16>;
using CROPort32 = CROPort<CPort32>;
using CWOPort8 = CWOPort<CPort8>;
using CWOPort16 = CWOPort<CPort16>;
using CWOPort32 = CWOPort<CPort32>;

// A 16-bit read-only register read as two separate byte reads, high byte first.
class CROPort16_8 : public CAreaPort<CPort16> {
public:
    CROPort16_8(CMemoryArea* area, uint32_t offset) : CAreaPort(area, offset) {}
    uint16_t Read() override;
    void PreRead() override;
    uint16_t Gather() override;
    void Write(uint16_t value) override;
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

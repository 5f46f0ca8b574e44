// Register ports: the engine's handle on one module register or one bit field
// of a register. Drivers, samples and blocks see only these base types; the
// concrete ports are in RegisterPorts.h and BitPorts.h.
//
// Inside a read transaction held by the caller use PreRead/Gather; a port's own
// Read is a complete transaction and must not be called while the caller holds
// the USB client's access lock.
#pragma once

#include <cstdint>
#include <mutex>

class CMemoryArea;

class CPort {
public:
    CPort() = default;
    virtual ~CPort() = default;

    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;

    virtual void SendNow() {}
    virtual void SendDelay() {}
    virtual void GlobalLock() {}
    virtual void GlobalUnlock() {}

    // Ends the USB batch so that the writes queued so far reach the hardware,
    // then sleeps ms milliseconds (none for 0). Code that waits on the hardware
    // or reads back between register writes calls this before it waits.
    void FlushBeforeWait(unsigned long ms = 0);

    // Held for a whole read-modify-write of this register (bit fields) and for a
    // shadow update with its write, so that concurrent changes are not lost.
    std::recursive_mutex& RegisterLock() const { return m_registerLock; }

private:
    mutable std::recursive_mutex m_registerLock;
};

// One register of a width: TValue is uint8_t, uint16_t or uint32_t.
template <typename TValue>
class CPortOf : public CPort {
public:
    using Value = TValue;

    virtual TValue Read() = 0;
    virtual void PreRead() = 0;
    virtual TValue Gather() = 0;
    virtual void Write(TValue value) = 0;
};

// Classes of their own rather than aliases, so that headers can declare them.
class CPort8 : public CPortOf<uint8_t> {};
class CPort16 : public CPortOf<uint16_t> {};
class CPort32 : public CPortOf<uint32_t> {};

// Byte array; element i is the byte register at the array's offset + i.
// Indexes are not bounded by the element count.
class CPort8Array : public CPort {
public:
    explicit CPort8Array(uint32_t count) : m_nCount(count) {}

    virtual uint8_t Read(uint32_t index) = 0;
    virtual void PreRead(uint32_t index) = 0;
    virtual uint8_t Gather(uint32_t index) = 0;
    // buffer[k] = element start + k, each read a transaction of its own.
    virtual void Read(uint8_t* buffer, uint32_t count, uint32_t start) = 0;
    // Halves of the same range inside the caller's transaction, ascending.
    virtual void PreRead(uint32_t count, uint32_t start) = 0;
    virtual void Gather(uint8_t* buffer, uint32_t count, uint32_t start) = 0;
    virtual void Write(uint32_t index, uint8_t value) = 0;
    virtual void Write(const uint8_t* buffer, uint32_t count, uint32_t start) = 0;

    uint32_t getCount() const { return m_nCount; }

protected:
    uint32_t m_nCount;
};

// A port whose shadow can be returned to its reset value; registers itself in
// its area's reset list at construction.
class CPortResettable {
public:
    explicit CPortResettable(CMemoryArea* area);
    virtual ~CPortResettable() = default;
    virtual void Reset() = 0;
};

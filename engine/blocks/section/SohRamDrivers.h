// The transmit section overhead and J0 trace memories of each rate: an
// element write is the element's address on the address port, then the
// byte on the data port. The STM-1 and STM-4 trace RAM lies in the overhead
// address space at 448 (pass-through copy at 960); the STM-16 one has ports
// of its own. STM-0 uses the STM-1 memories.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/DriverInterfaces.h"
#include "engine/hw/Port.h"

template <typename TAddressPort, uint32_t Offset>
class CSohRamDriverOf : public CAbstractUint8ArrayDriver {
public:
    using Address = decltype(std::declval<TAddressPort&>().Read());

    CSohRamDriverOf(TAddressPort* address, CPort8* data) : m_pAddress(address), m_pData(data) {}

    using CAbstractUint8ArrayDriver::Set;
    void Set(uint32_t index, uint8_t value) override
    {
        m_pAddress->Write(static_cast<Address>(index + Offset));
        m_pData->Write(value);
    }

private:
    TAddressPort* m_pAddress;
    CPort8* m_pData;
};

// The trace RAM's place in the STM-1 and STM-4 overhead address space.
constexpr uint32_t kSohTraceRamAddress = 448;

class CStm1SohDriver : public CSohRamDriverOf<CPort16, 0> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};
class CStm1RsTraceDriver : public CSohRamDriverOf<CPort16, kSohTraceRamAddress> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};
class CStm4SohDriver : public CSohRamDriverOf<CPort16, 0> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};
class CStm4RsTraceDriver : public CSohRamDriverOf<CPort16, kSohTraceRamAddress> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};
class CStm16SohDriver : public CSohRamDriverOf<CPort16, 0> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};
class CStm16RsTraceDriver : public CSohRamDriverOf<CPort8, 0> {
public:
    using CSohRamDriverOf::CSohRamDriverOf;
};

// The byte-array drivers of the OTU-1 framer's transmit side: each byte goes
// out as an address write, then a data write (the framer's indirect memories).
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;
class CPort16;

// The 4 x 16 overhead bytes, index row x 16 + column. Column 14 is the OPU
// overhead: rows 0 to 2 go to the three reserved-byte registers directly,
// row 3 (the payload structure identifier) to none, since the label
// executable writes it.
class COtnOhDriver : public CAbstractUint8ArrayDriver {
public:
    COtnOhDriver(CPort8* addr, CPort8* data, CPort8* res0, CPort8* res1, CPort8* res2);
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;

private:
    CPort8* m_pAddr;
    CPort8* m_pData;
    CPort8* m_pRes[3];
};

// One section of a trail trace. The framer's trace memory interleaves the
// 64-byte traces of eight channels: byte j of channel c at c + 8 x j, so
// section byte index lies at base + 8 x index.
class COtnTraceDriver : public CAbstractUint8ArrayDriver {
public:
    // The interleave of the trace memory.
    static constexpr uint32_t kChannels = 8;

    COtnTraceDriver(CPort16* addr, CPort8* data, uint32_t base);
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;

private:
    CPort16* m_pAddr;
    CPort8* m_pData;
    uint32_t m_nBase;
};

// The 256-byte FTFL message, byte index at address index.
class COtnFtflDriver : public CAbstractUint8ArrayDriver {
public:
    COtnFtflDriver(CPort8* addr, CPort8* data);
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;

private:
    CPort8* m_pAddr;
    CPort8* m_pData;
};

// The DS1 transmitter's robbed-bit signalling memory: 96 cells written one
// per write (the low seven bits name the cell, bit 7 is its state); cell
// (c - 1) + 24 k holds bit k (A, B, C, D) of channel c, 1 to 24.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;

class CDs1VfAbcdDriver : public CAbstractUint8ArrayDriver {
public:
    static constexpr uint32_t kChannels = 24;

    // port: the write-only signalling memory (not owned).
    explicit CDs1VfAbcdDriver(CPort8* port);

    // index: the channel, 1 to 24; value: its ABCD bits, A in bit 3 to D in
    // bit 0. Four writes, A first.
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;
    // Sends what the writes so far queued: the wink's steps go out at once.
    void SendNow();

private:
    CPort8* m_pPort;
};

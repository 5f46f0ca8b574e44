// The ABCD signalling memory of the 2 Mbit/s transmitter, one bit per
// write: the bit's address in bits 6-0, its value in bit 7. Timeslots 1 to
// 15 have their bits in frame ts of the signalling multiframe, first
// nibble; timeslots 17 to 31 in frame ts - 16, second nibble.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;

class CE1VfAbcdDriver : public CAbstractUint8ArrayDriver {
public:
    // port: the write-only ABCD memory (not owned).
    explicit CE1VfAbcdDriver(CPort8* port);

    // index: the timeslot; value: its ABCD bits, A in bit 3 to D in bit 0.
    // Four writes, A first.
    void Set(uint32_t index, uint8_t value) override;
    using CAbstractUint8ArrayDriver::Set;

    // The address of the first (A) bit of a timeslot.
    static uint8_t Address(uint32_t timeslot);

private:
    CPort8* m_pPort;
};

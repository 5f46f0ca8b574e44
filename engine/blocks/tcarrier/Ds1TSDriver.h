// The DS1 timeslot selection register, written one cell per write: the low
// seven bits name the cell, bit 7 is its new state. Cells 0 to 23 are the
// timeslots 1 to 24, cell 24 the framing bit. The receive and transmit
// halves build one each on their own register; the caller orders the writes.
#pragma once

#include <cstdint>

class CPort8;

class CDs1TSDriver {
public:
    // port: the write-only selection register (not owned).
    explicit CDs1TSDriver(CPort8* port);

    void SetOn(uint8_t cell);
    void SetOff(uint8_t cell);

private:
    CPort8* m_pPort;
};

// The DS1 transmitter's ESF data-link memory: a 32-cell pattern the framer
// repeats in the facility data link, written one cell per write (the low
// bits name the cell, bit 7 is its state).
#pragma once

#include <cstdint>

class CPort8;

class CDs1DLDriver {
public:
    static constexpr uint8_t kCells = 32;

    // port: the write-only data-link memory (not owned).
    explicit CDs1DLDriver(CPort8* port);

    void SetOn(uint8_t cell);
    void SetOff(uint8_t cell);
    // The idle flag 0x7E after 0xFF in both halves, cell 0 to 31: cells 8,
    // 15, 24 and 31 off.
    void Idle();

private:
    CPort8* m_pPort;
};

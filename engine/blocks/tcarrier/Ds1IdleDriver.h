// The DS1 transmitter's idle-code memory: 16 cells written one per write
// (the low seven bits name the cell, bit 7 is its state), the pattern sent
// in the timeslots that carry no test signal.
#pragma once

#include <cstdint>

class CPort8;

class CDs1IdleDriver {
public:
    // port: the write-only idle memory (not owned).
    explicit CDs1IdleDriver(CPort8* port);

    // Cells 0 to 15 on: all ones.
    void SetAis();
    // The idle word 0xFEFE from cell 0 upward: cells 0 and 8 off, the rest on.
    void SetIdle();

private:
    CPort8* m_pPort;
};

// One in-band loop-code detector of the DS1 framer: its length field holds
// the code length minus one, its pattern register 16 cells written one per
// write (cell number, bit 7 the cell's state). Bit (length - 1) of the code
// is the first bit of the repeating pattern.
#pragma once

#include <cstdint>

class CPort8;

class CLoopCodeDriver {
public:
    // code: the pattern register; length: the 4-bit length field (not owned).
    CLoopCodeDriver(CPort8* code, CPort8* length);

    // length 1 to 16; the code's 8 bits go to cells 0 to 7, cells 8 to 15
    // are written clear.
    void SetValue(uint8_t code, uint8_t length);

private:
    CPort8* m_pCode;
    CPort8* m_pLength;
};

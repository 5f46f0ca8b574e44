// One Sa bit (Sa4 to Sa8) of the eight NFAS words of the 16-frame
// multiframe, in the transmitter's NFAS bit memory: a write holds the NFAS
// word's position in bits 6-4, 1 in bit 3, the bit's place in timeslot 0
// less one in bits 2-0, and the bit's new value in bit 7.
#pragma once

#include <cstdint>

class CPort8;

class CSaDriver {
public:
    // port: the write-only NFAS bit memory (not owned); sa: 4 to 8.
    CSaDriver(CPort8* port, uint8_t sa);

    // position: the NFAS word, 0 to 7.
    void SetOn(uint8_t position);
    void SetOff(uint8_t position);

private:
    CPort8* m_pPort;
    uint8_t m_nBit;  // the Sa number less one
};

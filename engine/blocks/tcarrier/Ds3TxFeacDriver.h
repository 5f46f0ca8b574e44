// The FEAC sender of the DS3 transmitter: the sending-on and continuous
// bits of its FEAC register and the two 16-bit code-word registers. Every
// sending operation clears the on bit before it sets it again, in the same
// batch: the module starts a fresh send on each rise, so the same message
// chosen anew is sent anew.
#pragma once

#include <cstdint>

class CPort8;
class CPort16;

class CDs3TxFeacDriver {
public:
    CDs3TxFeacDriver(CPort8* on, CPort8* continuous, CPort16* word1, CPort16* word2);
    CDs3TxFeacDriver(const CDs3TxFeacDriver&) = delete;
    CDs3TxFeacDriver& operator=(const CDs3TxFeacDriver&) = delete;

    // The word a 6-bit code is sent as: 0, the code, 0, eight 1 bits.
    static uint16_t Word(uint8_t code);

    // Stops sending; the word registers keep what they hold.
    void SetOff();
    // The code's word in both registers, repeated while on.
    void SetCont(uint8_t code);
    // code1's word, then code2's, once.
    void SetSingle(uint8_t code1, uint8_t code2);

private:
    void Start(uint16_t word1, uint16_t word2, bool continuous);

    CPort8* m_pOn;
    CPort8* m_pContinuous;
    CPort16* m_pWord1;
    CPort16* m_pWord2;
};

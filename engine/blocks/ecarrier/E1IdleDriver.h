// The 16-bit pattern that fills the 2 Mbit/s timeslots outside the test
// signal, written one bit per write: the bit index 0 to 15 in bits 3-0, its
// value in bit 7.
#pragma once

class CPort8;

class CE1IdleDriver {
public:
    // port: the write-only idle pattern memory (not owned).
    explicit CE1IdleDriver(CPort8* port);

    // All ones.
    void SetAis();
    // The idle code 0xABAB, bit 0 first.
    void SetIdle();

private:
    void SetPattern(unsigned pattern);

    CPort8* m_pPort;
};

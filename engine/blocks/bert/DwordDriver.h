// The word register of a pattern analyser or generator: it takes command
// bytes, bit 7 the new bit value and bits 0 to 4 the bit number.
#pragma once

#include <cstdint>

class CPort8;

class CDwordDriver {
public:
    explicit CDwordDriver(CPort8* port) : m_pPort(port) {}
    CDwordDriver(const CDwordDriver&) = delete;
    CDwordDriver& operator=(const CDwordDriver&) = delete;

    // Sets word bit number bit.
    void SetOn(uint8_t bit);
    // Clears word bit number bit.
    void SetOff(uint8_t bit);

private:
    CPort8* m_pPort;
};

// A timeslot selection register written one cell per write: the timeslot
// number with bit 7 set selects it, with bit 7 clear leaves it out, so a
// whole selection is 32 writes. The E1 receive and transmit halves build
// one each on their own register.
#pragma once

#include <cstdint>

class CPort8;

class CTSDriver {
public:
    // port: the write-only selection register (not owned).
    explicit CTSDriver(CPort8* port);

    void SetOn(uint8_t timeslot);
    void SetOff(uint8_t timeslot);

private:
    CPort8* m_pPort;
};

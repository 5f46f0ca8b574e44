// A line termination shared by several users: the input is terminated while
// any user asks for it. Each user passes its own constant.
#pragma once

#include <cstdint>

class CPort8;

enum eTerm : int32_t {
    TERM_E4 = 0,              // 140 Mbit/s receive line
    TERM_E3 = 1,              // 34 Mbit/s receive line
    TERM_DS3 = 2,             // 45 Mbit/s receive line
    TERM_E1 = 3,              // 2 Mbit/s receive line (both inputs)
    TERM_DS1 = 4,             // 1.5 Mbit/s receive line
    TERM_EXT_CLOCK = 5,       // external clock input of the jitter test mode
    TERM_E1_WANDER_REF = 6,   // 2 Mbit/s external wander reference
    TERM_DS1_WANDER_REF = 7,  // 1.5 Mbit/s external wander reference
    TERM_SPARE = 8,           // no user
    TERM_STM1E = 9,           // STM-1 electrical receive line
    TERM_STM0 = 10,           // STM-0 electrical receive line
    TERM_USERS = 11,
};

class CTermDriver {
public:
    // port: the one-bit termination switch of the input (not owned).
    explicit CTermDriver(CPort8* port);

    // Records the user's request, then writes 1 while any user asks, else 0.
    // Every call writes the port, also when nothing changes. A user outside
    // 0..10 changes no request (the port is still written).
    void Set(eTerm user, bool on);

private:
    CPort8* m_pPort;
    uint8_t m_requests[TERM_USERS];
};

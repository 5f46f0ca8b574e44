// A deadline on the monotonic clock for the waits of the tunnel: seconds
// first, then microseconds, with carry.
#pragma once

#include "base/qoproc.h"

#include <cstdint>

class CIPCDeadline {
public:
    // timeout microseconds from now.
    explicit CIPCDeadline(int timeout);

    // Microseconds left, negative once the deadline has passed.
    int64_t left() const;
    bool passed() const { return left() < 0; }

private:
    qo_timeval m_stDue{0, 0};
};

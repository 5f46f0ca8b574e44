// The far end's answer to an HDSL long-loop command: a burst of bit errors
// in the looped-back signal, counted second by second on the measurement's
// whole 64-bit error count. Errors in consecutive seconds belong to one
// burst; the first second without new errors completes it. Tick thread only.
#pragma once

#include <cstdint>

class CErrorBurst {
public:
    // No burst, and the count taken as 0 at the last second.
    void Clear()
    {
        m_nPrevious = 0;
        Restart();
    }
    // Forgets a burst in progress; the count at the last second stays.
    void Restart()
    {
        m_nSum = 0;
        m_bInBurst = false;
    }
    // A second boundary with the measurement's count: true when it has just
    // completed a burst (Sum() is then its size).
    bool Second(uint64_t count);

    uint64_t Sum() const { return m_nSum; }
    bool InBurst() const { return m_bInBurst; }
    // The sum as a 32-bit result shows it, held at its largest value.
    uint32_t Published() const;

private:
    uint64_t m_nPrevious = 0;
    uint64_t m_nSum = 0;
    bool m_bInBurst = false;
};

/*
 * Turns a running error count into increments and adds up those of consecutive seconds.
 */
#include "engine/blocks/sequence/ErrorBurst.h"

#include <limits>

bool CErrorBurst::Second(uint64_t count)
{
    bool completed = false;
    if (count != m_nPrevious) {
        // A count below the last one belongs to a measurement started anew.
        const uint64_t added = count > m_nPrevious ? count - m_nPrevious : count;
        m_nSum = m_bInBurst ? m_nSum + added : added;
        m_bInBurst = true;
    } else if (m_bInBurst) {
        completed = true;
    }
    m_nPrevious = count;
    return completed;
}

uint32_t CErrorBurst::Published() const
{
    constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
    // A sum of 4294967296 shows as 4294967295, where a plain cast would wrap it to 0.
    return static_cast<uint32_t>(m_nSum < kLargest ? m_nSum : kLargest);
}

/*
 * Runs a derived calculation under a per-group guard, so a dependency loop ends with a printed
 * message instead of endless recursion.
 */
#include "engine/core/Auto.h"

#include <cstdio>

#include "engine/core/Parameter.h"

CAuto::CAuto(CParameter* output) : m_pOutput(output)
{
    for (bool& busy : m_bBusy)
        busy = false;
}

void CAuto::Auto(uint8_t group)
{
    const bool direct = m_pOutput != nullptr && m_pOutput->IsDirectWrite(group);
    if (m_bBusy[group] || direct) {
        const char* name = m_pOutput != nullptr ? m_pOutput->getName() : nullptr;
        std::printf("Circular %s %d %d\n", name ? name : "Unknown", m_bBusy[group] ? 1 : 0, direct ? 1 : 0);
        return;
    }
    // The flag is per group: calculating group 0 does not block group 1.
    m_bBusy[group] = true;
    Calculate(group);
    m_bBusy[group] = false;
}

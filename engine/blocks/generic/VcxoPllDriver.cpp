/*
 * Generates the driver's operations from the entries of VcxoReferences.def, which the header also
 * expands into their declarations, so an entry is added in one place. Reference numbers and PLL
 * words go to two separate ports.
 */
#include "engine/blocks/generic/VcxoPllDriver.h"

#include "engine/hw/Port.h"

CVcxoPllDriver::CVcxoPllDriver(CPort8* reference, CPort32* pll) : m_pReference(reference), m_pPll(pll) {}

// The reference is written before the words; an entry must supply exactly the three words SetPll
// takes.
#define VCXO_REF(Operation, Reference, ...)                   \
    void CVcxoPllDriver::Operation()                          \
    {                                                         \
        m_pReference->Write(static_cast<uint8_t>(Reference)); \
        SetPll(__VA_ARGS__);                                  \
    }
// Leaves the PLL words as they were.
#define VCXO_REF_ONLY(Operation, Reference)                   \
    void CVcxoPllDriver::Operation()                          \
    {                                                         \
        m_pReference->Write(static_cast<uint8_t>(Reference)); \
    }
// Leaves the reference number as it was.
#define VCXO_WORDS_ONLY(Operation, ...) \
    void CVcxoPllDriver::Operation()    \
    {                                   \
        SetPll(__VA_ARGS__);            \
    }
#include "engine/blocks/generic/VcxoReferences.def"
#undef VCXO_REF
#undef VCXO_REF_ONLY
#undef VCXO_WORDS_ONLY

void CVcxoPllDriver::SetPll(uint32_t first, uint32_t second, uint32_t third)
{
    // All three words go to the same port, so only their order tells them apart.
    m_pPll->Write(first);
    m_pPll->Write(second);
    m_pPll->Write(third);
}

// The VCXO PLL that locks the transmit PLL's VCXO reference to the received
// signal, an external reference or the system 1 pps: a reference number, then
// three serial words (VcxoReferences.def).
#pragma once

#include <cstdint>

class CPort8;
class CPort32;

class CVcxoPllDriver {
public:
    CVcxoPllDriver(CPort8* reference, CPort32* pll);
    CVcxoPllDriver(const CVcxoPllDriver&) = delete;
    CVcxoPllDriver& operator=(const CVcxoPllDriver&) = delete;

#define VCXO_REF(Operation, ...) void Operation();
#define VCXO_REF_ONLY VCXO_REF
#define VCXO_WORDS_ONLY VCXO_REF
#include "engine/blocks/generic/VcxoReferences.def"
#undef VCXO_REF
#undef VCXO_REF_ONLY
#undef VCXO_WORDS_ONLY

    void SetPll(uint32_t first, uint32_t second, uint32_t third);

private:
    CPort8* m_pReference;
    CPort32* m_pPll;
};

// The synthesiser that makes a rate family's reference from the platform's
// system 1 pps source: base frequency, multiplier, divider (System1ppsRates.def).
#pragma once

#include <cstdint>

class CPort16;
class CPort32;

class CSystem1ppsDriver {
public:
    CSystem1ppsDriver(CPort32* baseFrequency, CPort16* multiplier, CPort16* divider);
    CSystem1ppsDriver(const CSystem1ppsDriver&) = delete;
    CSystem1ppsDriver& operator=(const CSystem1ppsDriver&) = delete;

#define PPS_RATE(Operation, ...) void Operation();
#include "engine/blocks/generic/System1ppsRates.def"
#undef PPS_RATE

private:
    void Set(uint32_t baseFrequency, uint16_t multiplier, uint16_t divider);

    CPort32* m_pBaseFrequency;
    CPort16* m_pMultiplier;
    CPort16* m_pDivider;
};

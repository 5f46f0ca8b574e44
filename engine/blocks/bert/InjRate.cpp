#include "engine/blocks/bert/InjRate.h"

#include <algorithm>

#include "engine/blocks/bert/InjTxValues.h"
#include "engine/core/Parameter.h"

namespace {

struct SLimits {
    SInjRateRange ranges[kInjErrorInts];
    constexpr SLimits() : ranges{}
    {
        for (SInjRateRange& r : ranges)
            r = {0, kInjRates - 1};
#define HIGHEST(Type, Index) ranges[Type].highest = Index;
#define LOWEST(Type, Index) ranges[Type].lowest = Index;
#include "engine/blocks/bert/InjRates.def"
#undef HIGHEST
#undef LOWEST
    }
};
constexpr SLimits kLimits;

}  // namespace

SInjRateRange InjRateRange(int32_t type)
{
    if (type < 0 || type >= kInjErrorInts)
        return {0, kInjRates - 1};
    return kLimits.ranges[type];
}

CInjErrorRateAuto::CInjErrorRateAuto(CEnumParameter* type, CEnumParameter* rate)
    : CAuto(rate), m_pType(type), m_registration(this, {type})
{
}

void CInjErrorRateAuto::Calculate(uint8_t group)
{
    auto* rate = static_cast<CEnumParameter*>(m_pOutput);
    const SInjRateRange range = InjRateRange(m_pType->ReadNew(group));
    rate->WriteCalc(std::clamp(rate->Read(group), range.highest, range.lowest), group);
}

CInjErrorRateRule::CInjErrorRateRule(CEnumParameter* type, CEnumParameter* rate)
    : CRule("Error rate to great for this type"), m_pType(type), m_pRate(rate), m_registration(this, {type, rate})
{
}

bool CInjErrorRateRule::Vote(uint8_t group)
{
    const SInjRateRange range = InjRateRange(m_pType->ReadNew(group));
    const int32_t r = m_pRate->ReadNew(group);
    return r >= range.highest && r <= range.lowest;
}

#include "engine/blocks/generic/GenRxContains.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/EnumList.h"
#include "engine/core/Parameter.h"

namespace {

// Null for a rate that is not looked at.
struct SContains {
    const int32_t* hiRates;
    const int32_t* loRates;
};

const int32_t kHi2M[] = {HI_2M, HI_34M, HI_140M, HI_8M, -1};
const int32_t kLo2M[] = {LO_64K, LO_2M, -1};
const int32_t kHi8M[] = {HI_8M, HI_34M, HI_140M, -1};
const int32_t kLo8M[] = {LO_64K, LO_2M, LO_8M, -1};
const int32_t kHi34M[] = {HI_34M, HI_140M, -1};
const int32_t kLo34M[] = {LO_64K, LO_2M, LO_34M, LO_8M, -1};
const int32_t kHi140M[] = {HI_140M, -1};
const int32_t kHi1M5[] = {HI_1M5, HI_45M, -1};
const int32_t kLo1M5[] = {LO_56K, LO_64K, LO_1M5, -1};
const int32_t kHi45M[] = {HI_45M, -1};
const int32_t kLo64K[] = {LO_64K, -1};
const int32_t kLo56K[] = {LO_56K, -1};

bool Contains(const SContains& rates, CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate,
              uint8_t group)
{
    if (!valid->ReadNew(group))
        return false;
    if (rates.hiRates != nullptr && !EnumListContains(rates.hiRates, hiRate->ReadNew(group)))
        return false;
    return rates.loRates == nullptr || EnumListContains(rates.loRates, loRate->ReadNew(group));
}

}  // namespace

bool Contains2M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi2M, kLo2M}, valid, hiRate, loRate, group);
}

bool Contains8M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi8M, kLo8M}, valid, hiRate, loRate, group);
}

bool Contains34M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi34M, kLo34M}, valid, hiRate, loRate, group);
}

bool Contains140M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi140M, nullptr}, valid, hiRate, loRate, group);
}

bool Contains1M5(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi1M5, kLo1M5}, valid, hiRate, loRate, group);
}

bool Contains45M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({kHi45M, nullptr}, valid, hiRate, loRate, group);
}

bool Contains64K(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({nullptr, kLo64K}, valid, hiRate, loRate, group);
}

bool Contains56K(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group)
{
    return Contains({nullptr, kLo56K}, valid, hiRate, loRate, group);
}

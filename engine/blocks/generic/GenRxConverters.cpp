#include "engine/blocks/generic/GenRxConverters.h"

#include "engine/values/ValueNames.h"

// Built before main runs from tables that live as long as the program.
#define GENRX_CONVERTER(Converter, NameTable, ...) \
    namespace {                                    \
    const char* const NameTable[] = {__VA_ARGS__}; \
    }                                              \
    CEnumConverter Converter(NameTable, static_cast<int>(sizeof NameTable / sizeof NameTable[0]));
#include "engine/blocks/generic/GenRxConverters.def"
#undef GENRX_CONVERTER

namespace {

const char* const psPortType[] = {
#include "engine/values/PortTypes.def"
};
const char* const psOtnRate[] = {
#include "engine/values/OtnRates.def"
};
const char* const psSdhRate[] = {
#include "engine/values/SdhRates.def"
};
const char* const psSonetRate[] = {
#include "engine/values/SonetRates.def"
};
constexpr SValueName psSdhAuTypeRows[] = {
#include "engine/values/AuTypes.def"
};
constexpr auto psSdhAuType = ValueNames(psSdhAuTypeRows);
const char* const psSdhVcType[] = {
#include "engine/values/SdhVcTypes.def"
};
constexpr SValueName psHiRateRows[] = {
#include "engine/values/HiRates.def"
};
constexpr auto psHiRate = ValueNames(psHiRateRows);
constexpr SValueName psLoRateRows[] = {
#include "engine/values/LoRates.def"
};
constexpr auto psLoRate = ValueNames(psLoRateRows);
const char* const psMeasClk[] = {
#include "engine/values/MeasClocks.def"
};
const char* const psJitterMeasFilter[] = {
#include "engine/values/JitterFilters.def"
};

}  // namespace

CEnumConverter ecPortType(psPortType);
CEnumConverter ecOtnRate(psOtnRate);
CEnumConverter ecSdhRate(psSdhRate);
CEnumConverter ecSonetRate(psSonetRate);
CEnumConverter ecSdhAuType(psSdhAuType);
CEnumConverter ecSdhVcType(psSdhVcType);
CEnumConverter ecHiRate(psHiRate);
CEnumConverter ecLoRate(psLoRate);
CEnumConverter ecMeasClk(psMeasClk);
CEnumConverter ecJitterMeasFilter(psJitterMeasFilter);

// Value numbers of the injection settings (names in InjTxConverters.def and
// the value tables InjTxParams.cpp reads) and the four converters of SONET
// names that the remote objects answer in.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

// "TX:ERROR:MODE" and "TX:ALARM:MODE": the layer injected into.
enum eInjErrorMode : int32_t {
    INJ_ERR_PATT = 0,
    INJ_ERR_PDH = 1,
    INJ_ERR_SDH = 2,
    INJ_ERR_OTN = 3,
    INJ_ERR_TCM1 = 4,  // tandem connection n at INJ_ERR_TCM1 + n - 1
};
enum eInjAlarmMode : int32_t {
    INJ_ALM_PDH = 0,
    INJ_ALM_SDH = 1,
    INJ_ALM_OTN = 2,
    INJ_ALM_TCM1 = 3,
};
enum eInjErrorFlow : int32_t { INJ_FLOW_SNG = 0, INJ_FLOW_CNT = 1, INJ_FLOW_RATE = 2 };
enum eInjAlarmFlow : int32_t { INJ_ALM_CONT = 0, INJ_ALM_CNT = 1 };

// The PDH types of the defaults and of the frame-error count.
constexpr int32_t kInjErr2mCode = 6;
constexpr int32_t kInjErrPdh45mFas = 11;
constexpr int32_t kInjAlm2mLos = 12;

// Numbers of values.
constexpr int32_t kInjAlarmModes = 9;
constexpr int32_t kInjErrorModes = 10;
constexpr int32_t kInjAlarmPdhTypes = 25;
constexpr int32_t kInjAlarmSdhTypes = 19;
constexpr int32_t kInjAlarmOtnTypes = 14;
constexpr int32_t kInjAlarmTcmTypes = 7;
constexpr int32_t kInjErrPatternTypes = 2;
constexpr int32_t kInjErrPdhTypes = 18;
constexpr int32_t kInjErrSdhTypes = 8;
constexpr int32_t kInjErrOtnTypes = 8;
constexpr int32_t kInjErrTcmTypes = 2;
constexpr int32_t kInjErrorFlows = 3;
constexpr int32_t kInjAlarmFlows = 2;
constexpr int32_t kInjRates = 19;
constexpr int32_t kInjAlarmLengths = 4;
constexpr int32_t kInjErrorInts = 102;
constexpr int32_t kInjAlarmInts = 137;
// The tandem connections of one instance.
constexpr int kInjTcms = 6;

#define INJ_SHARED_CONVERTER(Converter, NameTable, ...) extern CEnumConverter Converter;
#define INJ_PRIVATE_CONVERTER(Converter, NameTable, ...)
#include "engine/blocks/bert/InjTxConverters.def"
#undef INJ_SHARED_CONVERTER
#undef INJ_PRIVATE_CONVERTER
extern CEnumConverter ecAlarmSdhTypeSonet;
extern CEnumConverter ecErrSdhTypeSonet;

// InjTxParamsCtor and InjTxParamsDtor (InjTxParams.def), and the converters
// of the injection settings (InjTxConverters.def and the value tables).
#include "engine/blocks/bert/InjTxParams.h"

#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/values/ValueNames.h"

#define INJ_DEFINE_CONVERTER(Converter, NameTable, ...) \
    namespace {                                         \
    const char* const NameTable[] = {__VA_ARGS__};      \
    }
#define INJ_SHARED_CONVERTER(Converter, NameTable, ...)     \
    INJ_DEFINE_CONVERTER(Converter, NameTable, __VA_ARGS__) \
    CEnumConverter Converter(NameTable, static_cast<int>(sizeof NameTable / sizeof NameTable[0]));
#define INJ_PRIVATE_CONVERTER(Converter, NameTable, ...)    \
    INJ_DEFINE_CONVERTER(Converter, NameTable, __VA_ARGS__) \
    static CEnumConverter Converter(NameTable, static_cast<int>(sizeof NameTable / sizeof NameTable[0]));
#include "engine/blocks/bert/InjTxConverters.def"
#undef INJ_SHARED_CONVERTER
#undef INJ_PRIVATE_CONVERTER
#undef INJ_DEFINE_CONVERTER

// The converters of the engine's value tables.
namespace {

constexpr SValueName psAlarmOtnTypeRows[] = {
#include "engine/values/OtnAlarms.def"
};
constexpr auto psAlarmOtnType = ValueNames(psAlarmOtnTypeRows);
const char* const psAlarmOtnTcmType[] = {
#include "engine/values/OtnTcmAlarms.def"
};
const char* const psAlarmSdhType[] = {
#include "engine/values/SdhAlarms.def"
};
const char* const psAlarmSdhTypeSonet[] = {
#include "engine/values/SonetAlarms.def"
};
const char* const psAlarmPdhType[] = {
#include "engine/values/PdhAlarms.def"
};
const char* const psErrOtnType[] = {
#include "engine/values/OtnErrors.def"
};
const char* const psErrOtnTcmType[] = {
#include "engine/values/OtnTcmErrors.def"
};
const char* const psErrSdhType[] = {
#include "engine/values/SdhErrors.def"
};
const char* const psErrSdhTypeSonet[] = {
#include "engine/values/SonetErrors.def"
};
constexpr SValueName psErrPdhTypeRows[] = {
#include "engine/values/PdhErrors.def"
};
constexpr auto psErrPdhType = ValueNames(psErrPdhTypeRows);
constexpr SValueName psErrPatternTypeRows[] = {
#include "engine/values/PatternErrors.def"
};
constexpr auto psErrPatternType = ValueNames(psErrPatternTypeRows);
const char* const psAlarmFlow[] = {
#include "engine/values/AlarmFlows.def"
};
constexpr SValueName psRateRows[] = {
#include "engine/values/ErrorRates.def"
};
constexpr auto psRate = ValueNames(psRateRows);
const char* const psAlarmLength[] = {
#include "engine/values/AlarmLengths.def"
};

}  // namespace

static CEnumConverter ecAlarmOtnType(psAlarmOtnType);
static CEnumConverter ecAlarmOtnTcmType(psAlarmOtnTcmType);
static CEnumConverter ecAlarmSdhType(psAlarmSdhType);
CEnumConverter ecAlarmSdhTypeSonet(psAlarmSdhTypeSonet);
static CEnumConverter ecAlarmPdhType(psAlarmPdhType);
static CEnumConverter ecErrOtnType(psErrOtnType);
static CEnumConverter ecErrOtnTcmType(psErrOtnTcmType);
static CEnumConverter ecErrSdhType(psErrSdhType);
CEnumConverter ecErrSdhTypeSonet(psErrSdhTypeSonet);
static CEnumConverter ecErrPdhType(psErrPdhType);
static CEnumConverter ecErrPatternType(psErrPatternType);
static CEnumConverter ecAlarmFlow(psAlarmFlow);
static CEnumConverter ecRate(psRate);
static CEnumConverter ecAlarmLength(psAlarmLength);

namespace {

const char* const kAlarmTcmKeys[kInjTcms] = {"TX:ALARM:OTN:TCM:1:TYPE", "TX:ALARM:OTN:TCM:2:TYPE",
                                             "TX:ALARM:OTN:TCM:3:TYPE", "TX:ALARM:OTN:TCM:4:TYPE",
                                             "TX:ALARM:OTN:TCM:5:TYPE", "TX:ALARM:OTN:TCM:6:TYPE"};
const char* const kErrorTcmKeys[kInjTcms] = {"TX:ERROR:OTN:TCM:1:TYPE", "TX:ERROR:OTN:TCM:2:TYPE",
                                             "TX:ERROR:OTN:TCM:3:TYPE", "TX:ERROR:OTN:TCM:4:TYPE",
                                             "TX:ERROR:OTN:TCM:5:TYPE", "TX:ERROR:OTN:TCM:6:TYPE"};

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/InjTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD InjTxParamsCtor
#define SLOT_TEAR_DOWN InjTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

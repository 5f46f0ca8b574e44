// InjTxParamsCtor and InjTxParamsDtor (InjTxParams.def), and the converters
// of the injection settings (InjTxConverters.def).
#include "engine/blocks/bert/InjTxParams.h"

#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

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

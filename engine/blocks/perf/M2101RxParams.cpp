// M2101RxParamsCtor and M2101RxParamsDtor (M2101RxParams.def).
#include "engine/blocks/perf/M2101RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/M2101Rx.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// Names in the row order of M2101Types.def. The Value column is not used here, so a name's index
// equals its enum value only while the rows run upwards from 0 without gaps. A row beyond
// kM2101Types does not compile; a missing one leaves a null pointer at the end.
const char* const psAnalType[kM2101Types] = {
#define M2101_TYPE(Value, Name, Enum, ...) Name,
#include "engine/values/M2101Types.def"
};
CEnumConverter ecAnalType(psAnalType, kM2101Types);

}  // namespace

// The rows are expanded with the parameter columns, below the converter so that they can refer to
// it.
#define SLOT_TABLE "engine/blocks/perf/M2101RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD M2101RxParamsCtor
#define SLOT_TEAR_DOWN M2101RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

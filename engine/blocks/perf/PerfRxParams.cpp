// PerfRxParamsCtor and PerfRxParamsDtor (PerfRxParams.def).
#include "engine/blocks/perf/PerfRxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/PerfRx.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// Filled in the row order of PerfTypes.def without looking at Value, so the rows must run upwards
// from 0 for index and enum value to agree. The array size catches a surplus row at compile time,
// but not a missing one.
const char* const psAnalType[kAnalTypes] = {
#define ANAL(Value, Name, Enum, ...) Name,
#include "engine/values/PerfTypes.def"
};
// M2101RxParams.cpp has a converter of the same name; the unnamed namespaces keep the two apart.
CEnumConverter ecAnalType(psAnalType, kAnalTypes);

}  // namespace

#define SLOT_TABLE "engine/blocks/perf/PerfRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD PerfRxParamsCtor
#define SLOT_TEAR_DOWN PerfRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

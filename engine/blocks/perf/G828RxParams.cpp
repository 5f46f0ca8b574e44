// G828RxParamsCtor and G828RxParamsDtor (G828RxParams.def).
#include "engine/blocks/perf/G828RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/G828Rx.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// One name per table row, in table order. With more rows than kG828Types the array does not
// compile; with fewer its last names are null, so the constant has to follow the table.
const char* const psAnalType[kG828Types] = {
#define G828_TYPE(Value, Name, Enum, ...) Name,
#include "engine/values/G828Types.def"
};
CEnumConverter ecAnalType(psAnalType, kG828Types);

}  // namespace

// Placed after ecAnalType, so that the rows can refer to it.
#define SLOT_TABLE "engine/blocks/perf/G828RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD G828RxParamsCtor
#define SLOT_TEAR_DOWN G828RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

// G829RxParamsCtor and G829RxParamsDtor (G829RxParams.def).
#include "engine/blocks/perf/G829RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/G829Rx.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// Names land in row order and Value is dropped, while the enum in G829Types.h takes Value from the
// same rows. A row beyond kG829Types fails to compile; a missing one would leave a null name at
// the end.
const char* const psAnalType[kG829Types] = {
#define G829_TYPE(Value, Name, Enum, ...) Name,
#include "engine/values/G829Types.def"
};
// Defined after the names it is given, and above the table include so that the parameter rows can
// refer to it.
CEnumConverter ecAnalType(psAnalType, kG829Types);

}  // namespace

// G829RxParams.h declares the slots from the same table and rows, so a new row reaches both the
// declarations and the definitions.
#define SLOT_TABLE "engine/blocks/perf/G829RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD G829RxParamsCtor
#define SLOT_TEAR_DOWN G829RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

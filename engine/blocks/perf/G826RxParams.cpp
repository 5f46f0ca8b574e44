// G826RxParamsCtor and G826RxParamsDtor (G826RxParams.def).
#include "engine/blocks/perf/G826RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/G826Rx.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// The names stand in table order. The fixed size makes a surplus row fail to compile, while a row
// too few would leave a null name at the end, so kG826Types must change with the table.
const char* const psAnalType[kG826Types] = {
#define G826_TYPE(Value, Name, Enum, ...) Name,
#include "engine/values/G826Types.def"
};
CEnumConverter ecAnalType(psAnalType, kG826Types);

}  // namespace

// The rows are expanded after ecAnalType, so they can refer to it.
#define SLOT_TABLE "engine/blocks/perf/G826RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD G826RxParamsCtor
#define SLOT_TEAR_DOWN G826RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

// M2100RxParamsCtor and M2100RxParamsDtor (M2100RxParams.def).
#include "engine/blocks/perf/M2100RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/M2100Rx.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

// Filled by row position, not by Value, so the rows have to stand in the order of their values for
// a name to match its number. More than kM2100Types rows do not compile, and fewer leave null
// names at the end.
const char* const psAnalType[kM2100Types] = {
#define M2100_TYPE(Value, Name, Enum, ...) Name,
#include "engine/values/M2100Types.def"
};
// Shared by all slots, as it is not indexed by instance.
CEnumConverter ecAnalType(psAnalType, kM2100Types);

}  // namespace

// Has no SLOT_INTERNAL because M2100RxParams.h declares these slots for other sources, from the
// same table and rows.
#define SLOT_TABLE "engine/blocks/perf/M2100RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD M2100RxParamsCtor
#define SLOT_TEAR_DOWN M2100RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

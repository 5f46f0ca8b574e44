// G821RxParamsCtor and G821RxParamsDtor (G821RxParams.def).
#include "engine/blocks/perf/G821RxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/perf/G821Rx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

// Expands the table into the constructor and teardown. The header reads the same table and rows
// file, so declarations and definitions stay in step.
#define SLOT_TABLE "engine/blocks/perf/G821RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD G821RxParamsCtor
#define SLOT_TEAR_DOWN G821RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

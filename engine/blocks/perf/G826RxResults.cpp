// G826RxResultsCtor and G826RxResultsDtor (G826RxResults.def).
#include "engine/blocks/perf/G826RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/G826Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// The header is expected to expand the same table, so a result is added or removed in the table
// and not here.
#define SLOT_TABLE "engine/blocks/perf/G826RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD G826RxResultsCtor
#define SLOT_TEAR_DOWN G826RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

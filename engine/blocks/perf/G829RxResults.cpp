// G829RxResultsCtor and G829RxResultsDtor (G829RxResults.def).
#include "engine/blocks/perf/G829RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/G829Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// The same table and rows produce the declarations in G829RxResults.h, so the two cannot drift
// apart. SLOT_INTERNAL is left out, as other sources use these slots.
#define SLOT_TABLE "engine/blocks/perf/G829RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD G829RxResultsCtor
#define SLOT_TEAR_DOWN G829RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

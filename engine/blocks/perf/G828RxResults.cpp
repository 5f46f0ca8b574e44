// G828RxResultsCtor and G828RxResultsDtor (G828RxResults.def).
#include "engine/blocks/perf/G828RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/G828Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// The table is shared with the header, which declares the slots that are built here, so both
// change with one edit of a row.
#define SLOT_TABLE "engine/blocks/perf/G828RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD G828RxResultsCtor
#define SLOT_TEAR_DOWN G828RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

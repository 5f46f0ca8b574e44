// G821RxResultsCtor and G821RxResultsDtor (G821RxResults.def).
#include "engine/blocks/perf/G821RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/G821Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// The header expands this table with the same rows file, so a result added to the table is both
// declared and built from one row.
#define SLOT_TABLE "engine/blocks/perf/G821RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD G821RxResultsCtor
#define SLOT_TEAR_DOWN G821RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

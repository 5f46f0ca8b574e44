// M2100RxResultsCtor and M2100RxResultsDtor (M2100RxResults.def).
#include "engine/blocks/perf/M2100RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/M2100Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// Defines the slots that the evaluations pick up by index, such as the verdict, so this step has
// to run before theirs.
#define SLOT_TABLE "engine/blocks/perf/M2100RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD M2100RxResultsCtor
#define SLOT_TEAR_DOWN M2100RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

// M2101RxResultsCtor and M2101RxResultsDtor (M2101RxResults.def).
#include "engine/blocks/perf/M2101RxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/perf/M2101Rx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// M2101RxResults.h expands the same table and rows for the declarations, so a result added to the
// .def is declared and defined from one entry.
#define SLOT_TABLE "engine/blocks/perf/M2101RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD M2101RxResultsCtor
#define SLOT_TEAR_DOWN M2101RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

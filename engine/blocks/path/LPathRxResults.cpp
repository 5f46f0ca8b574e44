// LPathRxResultsCtor and LPathRxResultsDtor (LPathRxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

#define SLOT_TABLE "engine/blocks/path/LPathRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD LPathRxResultsCtor
#define SLOT_TEAR_DOWN LPathRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

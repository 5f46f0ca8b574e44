// RtdRxResultsCtor and RtdRxResultsDtor (RtdRxResults.def).
#include "engine/blocks/rtd/RtdRxResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/rtd/RtdRx.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// The header declares its slots from this same table and row file, so a row added there reaches
// both the declarations and this build.
#define SLOT_TABLE "engine/blocks/rtd/RtdRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD RtdRxResultsCtor
#define SLOT_TEAR_DOWN RtdRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

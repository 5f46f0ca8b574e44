// BertRxResultsCtor and BertRxResultsDtor (BertRxResults.def).
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// Builds the slots that BertRxMeasure.h declares from this table; both use ResultRows.inc, so
// declaration and definition stay in step.
#define SLOT_TABLE "engine/blocks/bert/BertRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD BertRxResultsCtor
#define SLOT_TEAR_DOWN BertRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

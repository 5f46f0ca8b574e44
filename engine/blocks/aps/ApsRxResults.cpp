// ApsRxResultsCtor and ApsRxResultsDtor (ApsRxResults.def).
#include "engine/blocks/aps/ApsRxResults.h"

#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

// ApsRxResults.h names the same table and row file for its declarations, so a changed row reaches
// both sides together.
#define SLOT_TABLE "engine/blocks/aps/ApsRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD ApsRxResultsCtor
#define SLOT_TEAR_DOWN ApsRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

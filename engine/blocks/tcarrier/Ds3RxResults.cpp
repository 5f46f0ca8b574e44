// Ds3RxResultsCtor and Ds3RxResultsDtor (Ds3RxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The pass result shows its value as a number.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD Ds3RxResultsCtor
#define SLOT_TEAR_DOWN Ds3RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

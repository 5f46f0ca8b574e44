// Ds2RxResultsCtor and Ds2RxResultsDtor (Ds2RxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The pass result shows its value as a number.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD Ds2RxResultsCtor
#define SLOT_TEAR_DOWN Ds2RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

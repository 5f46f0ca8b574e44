// E1RxResultsCtor and its teardown (E1RxResults.def).
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The pass and slip states show their values as numbers.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD E1RxResultsCtor
#define SLOT_TEAR_DOWN E1RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

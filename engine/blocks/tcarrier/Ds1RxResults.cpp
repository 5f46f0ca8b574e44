// Ds1RxResultsCtor and Ds1RxResultsDtor (Ds1RxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The enumerated results show their values as numbers.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD Ds1RxResultsCtor
#define SLOT_TEAR_DOWN Ds1RxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

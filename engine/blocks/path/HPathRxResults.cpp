// HPathRxResultsCtor and HPathRxResultsDtor (HPathRxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The SS bits are shown as their number.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD HPathRxResultsCtor
#define SLOT_TEAR_DOWN HPathRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

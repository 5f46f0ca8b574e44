// GenRxResultsCtor and GenRxResultsDtor (GenRxResults.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/measure/AppResultManager.h"

namespace {

// The wander state is read and saved as a number.
const CEnumConverter* const kNoNames = nullptr;
// One peak-to-peak jitter value per second for ten minutes; the latest 200 wander values.
constexpr uint32_t kJitterListLength = 600;
constexpr uint32_t kWanderListLength = 200;

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD GenRxResultsCtor
#define SLOT_TEAR_DOWN GenRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

// OtnRxResultsCtor and OtnRxResultsDtor (OtnRxResults.def).
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// 64 is four frame rows of 16 columns, the layout that COtn1OhSample fills.
constexpr uint32_t kOhLength = 64;
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

}  // namespace

// OtnRxMeasure.h declares these slots from the same table and the same ResultRows.inc, so a change
// to either reaches declarations and construction together.
#define SLOT_TABLE "engine/blocks/otn/OtnRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD OtnRxResultsCtor
#define SLOT_TEAR_DOWN OtnRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"

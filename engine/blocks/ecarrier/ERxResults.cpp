// E4RxResultsCtor, E3RxResultsCtor, E2RxResultsCtor and their teardowns
// (ERxResults.def).
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/kit/ResultColumns.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

// The pass result shows its value as a number.
const CEnumConverter* const kNoNames = nullptr;

}  // namespace

#define ERX_TABLE "engine/blocks/ecarrier/ERxResults.def"
#define ERX_ROWS "engine/blocks/kit/ResultRows.inc"
#define ERX_STEP Results
#include "engine/blocks/ecarrier/ERxRates.inc"

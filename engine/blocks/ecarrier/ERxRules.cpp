// E4RxRulesCtor, E3RxRulesCtor, E2RxRulesCtor and their teardowns
// (ERxRules.def): framing, line code and channel refused while a test runs,
// the 34 Mbit/s filter while a jitter test runs, an unframed carrier of a
// lower rate, the 140 Mbit/s monitor termination and the 140 Mbit/s line.
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// The 140 Mbit/s terminations refused: MON.
const int32_t paramErrorMonitor[] = {1, -1};

}  // namespace

#define ERX_TABLE "engine/blocks/ecarrier/ERxRules.def"
#define ERX_STEP Rules
#define ERX_INTERNAL
#include "engine/blocks/ecarrier/ERxRates.inc"

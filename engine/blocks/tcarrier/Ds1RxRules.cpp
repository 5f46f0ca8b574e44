// Ds1RxRulesCtor and Ds1RxRulesDtor (Ds1RxRules.def): framing and jitter
// filter refused while a test runs, an unframed DS1 under a 64 or 56 kbit/s
// low rate, and the customer edition's jitter off the TERM level.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1Jitter.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxRules.def"
#define SLOT_BUILD Ds1RxRulesCtor
#define SLOT_TEAR_DOWN Ds1RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

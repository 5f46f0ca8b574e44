// Ds3RxRulesCtor and Ds3RxRulesDtor (Ds3RxRules.def): framing, line code,
// channel and jitter filter refused while a test runs, an unframed DS3
// carrying a DS1, and the customer edition's jitter off the HIGH level.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds3Jitter.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxRules.def"
#define SLOT_BUILD Ds3RxRulesCtor
#define SLOT_TEAR_DOWN Ds3RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

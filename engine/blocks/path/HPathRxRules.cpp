// HPathRxRulesCtor and HPathRxRulesDtor (HPathRxRules.def): the path
// settings refused while a test runs, and the structures the module cannot
// receive.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/path/HPathRxRules.def"
#define SLOT_BUILD HPathRxRulesCtor
#define SLOT_TEAR_DOWN HPathRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// LPathRxRulesCtor and LPathRxRulesDtor (LPathRxRules.def): the low-order
// selection and expected overhead refused while a test runs.
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

#define SLOT_TABLE "engine/blocks/path/LPathRxRules.def"
#define SLOT_BUILD LPathRxRulesCtor
#define SLOT_TEAR_DOWN LPathRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

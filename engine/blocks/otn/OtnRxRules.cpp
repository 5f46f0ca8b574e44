// OtnRxRulesCtor and OtnRxRulesDtor (OtnRxRules.def).
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

// The build and teardown functions both come from this one table, so a rule added as a row gets
// both.
#define SLOT_TABLE "engine/blocks/otn/OtnRxRules.def"
#define SLOT_BUILD OtnRxRulesCtor
#define SLOT_TEAR_DOWN OtnRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

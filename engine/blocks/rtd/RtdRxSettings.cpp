// RtdRxRulesCtor and RtdRxAutosCtor and their teardowns (RtdRxRules.def,
// RtdRxAutos.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/rtd/RtdAutos.h"
#include "engine/blocks/rtd/RtdRx.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

// Unlike the parameter and result tables, the rules and the autos name no row file.
#define SLOT_TABLE "engine/blocks/rtd/RtdRxRules.def"
#define SLOT_BUILD RtdRxRulesCtor
#define SLOT_TEAR_DOWN RtdRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The macro names are reused with other values, which needs SlotTable.inc to have undefined the
// set above.
#define SLOT_TABLE "engine/blocks/rtd/RtdRxAutos.def"
#define SLOT_BUILD RtdRxAutosCtor
#define SLOT_TEAR_DOWN RtdRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

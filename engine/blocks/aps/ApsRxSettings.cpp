// ApsRxRulesCtor and ApsRxAutosCtor and their teardowns (ApsRxRules.def,
// ApsRxAutos.def).
#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsSensorAuto.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

// Unlike the parameter, result and remote tables, the two tables here are built without a
// SLOT_ROWS file.
#define SLOT_TABLE "engine/blocks/aps/ApsRxRules.def"
#define SLOT_BUILD ApsRxRulesCtor
#define SLOT_TEAR_DOWN ApsRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The macros take new values with no #undef in between, which relies on SlotTable.inc having
// cleared them; one still defined would clash here.
#define SLOT_TABLE "engine/blocks/aps/ApsRxAutos.def"
#define SLOT_BUILD ApsRxAutosCtor
#define SLOT_TEAR_DOWN ApsRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// TcmRxRulesCtor and TcmRxRulesDtor (TcmRxRules.def).
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// Stands ahead of the table because rows are expanded at the include below and can use only names
// already declared there.
constexpr char kEnableWhilstRunning[] = "Can't TCM Enable whilst running";

}  // namespace

#define SLOT_TABLE "engine/blocks/tcm/TcmRxRules.def"
#define SLOT_BUILD TcmRxRulesCtor
#define SLOT_TEAR_DOWN TcmRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// GenRxRulesCtor and GenRxRulesDtor: the receiver's rules (GenRxRuleTable.def)
// per instance; they vote after the autos, on derived and written values alike.
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxRules.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// The containers SONET quick BERT refuses: it tests the full pipe.
const int32_t paramSonetQuickBertVcType[] = {VC_VC12, VC_TU11_VC11, VC_TU12_VC11, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxRuleTable.def"
#define SLOT_BUILD GenRxRulesCtor
#define SLOT_TEAR_DOWN GenRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

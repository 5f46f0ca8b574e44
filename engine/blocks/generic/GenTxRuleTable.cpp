// GenTxRulesCtor and GenTxRulesDtor: the transmitter's rules (GenTxRuleTable.def)
// per instance; they vote after the autos, on derived and written values alike.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxRules.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxRules.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// The containers SONET quick BERT refuses: it tests the full pipe.
const int32_t paramSonetQuickBertVcType[] = {VC_VC12, VC_TU11_VC11, VC_TU12_VC11, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxRuleTable.def"
#define SLOT_BUILD GenTxRulesCtor
#define SLOT_TEAR_DOWN GenTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

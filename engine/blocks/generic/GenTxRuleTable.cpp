// GenTxRulesCtor and GenTxRulesDtor: the transmitter's rules (GenTxRuleTable.def)
// per instance; they vote after the autos, on derived and written values alike.
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxRules.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxRules.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

// The containers SONET quick BERT refuses: it tests the full pipe.
const int32_t paramSonetQuickBertVcType[] = {VC_VC12, VC_TU11_VC11, VC_TU12_VC11, -1};

#define GENTX_RULE(Array, Class, Arguments) Class* Array[2] = {};
#define GENTX_JITTER_RULE GENTX_RULE
#include "engine/blocks/generic/GenTxRuleTable.def"
#undef GENTX_RULE
#undef GENTX_JITTER_RULE

}  // namespace

void GenTxRulesCtor(int count)
{
    const bool jitterMode = g_nTestMode == kJitterTestMode;
    for (int i = 0; i < count && i < 2; ++i) {
#define GENTX_RULE(Array, Class, Arguments) Array[i] = new Class Arguments;
#define GENTX_JITTER_RULE(Array, Class, Arguments) \
    if (jitterMode)                                \
        Array[i] = new Class Arguments;
#include "engine/blocks/generic/GenTxRuleTable.def"
#undef GENTX_RULE
#undef GENTX_JITTER_RULE
    }
}

void GenTxRulesDtor()
{
#define GENTX_RULE(Array, Class, Arguments) DeleteSlots(Array);
#define GENTX_JITTER_RULE GENTX_RULE
#include "engine/blocks/generic/GenTxRuleTable.def"
#undef GENTX_RULE
#undef GENTX_JITTER_RULE
}

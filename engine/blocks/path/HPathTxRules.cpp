// HPathTxRulesCtor and HPathTxRulesDtor (HPathTxRules.def): no new pointer
// during a test sequence, no AU-4 in an STM-0, the channels that must track
// the receiver's in thru mode, and pointer sequence timings that fit.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/PointerLists.h"
#include "engine/blocks/path/PointerTimingRule.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"

using namespace PointerLists;

namespace {

SPointerTimings AuTimings(int i)
{
    return {ppParamTxSdhAuPtrRegT2[i],     ppParamTxSdhAuPtrRegAddT3[i],   ppParamTxSdhAuPtrRegT4[i],
            ppParamTxSdhAuPtrBrstN[i],     ppParamTxSdhAuPtrBrstT2[i],     ppParamTxSdhAuPtrBrstT4[i],
            ppParamTxSdhAuPtrTrsBrstN[i],  ppParamTxSdhAuPtrTrnsBrstT2[i], ppParamTxSdhAuPtrTrnsBrstT3[i],
            ppParamTxSdhAuPtrTrnsBrstT4[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathTxRules.def"
#define SLOT_BUILD HPathTxRulesCtor
#define SLOT_TEAR_DOWN HPathTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

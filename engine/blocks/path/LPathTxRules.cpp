// LPathTxRulesCtor and LPathTxRulesDtor (LPathTxRules.def): no new pointer
// during a test sequence, and TU pointer sequence timings that fit.
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/PointerLists.h"
#include "engine/blocks/path/PointerTimingRule.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"

using namespace PointerLists;

namespace {

SPointerTimings TuTimings(int i)
{
    return {ppParamTxSdhTuPtrRegT2[i],     ppParamTxSdhTuPtrRegAddT3[i],   ppParamTxSdhTuPtrRegT4[i],
            ppParamTxSdhTuPtrBrstN[i],     ppParamTxSdhTuPtrBrstT2[i],     ppParamTxSdhTuPtrBrstT4[i],
            ppParamTxSdhTuPtrTrsBrstN[i],  ppParamTxSdhTuPtrTrnsBrstT2[i], ppParamTxSdhTuPtrTrnsBrstT3[i],
            ppParamTxSdhTuPtrTrnsBrstT4[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathTxRules.def"
#define SLOT_BUILD LPathTxRulesCtor
#define SLOT_TEAR_DOWN LPathTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

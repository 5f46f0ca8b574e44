// LPathTxRulesCtor and LPathTxRulesDtor (LPathTxRules.def): no new pointer
// during a test sequence, and TU pointer sequence timings that fit.
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/PointerTimingRule.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"

namespace {

const int32_t paramNotSeqBas[] = {PTR_SEQ_SING_ALT, PTR_SEQ_REG_ADD,     PTR_SEQ_REG_CNL, PTR_SEQ_DBL_ALT,
                                  PTR_SEQ_BURST,    PTR_SEQ_TRANS_BURST, PTR_SEQ_87_3,    PTR_SEQ_87_3_ADD,
                                  PTR_SEQ_87_3_CNL, PTR_SEQ_PER_ADD,     PTR_SEQ_PER_CNL, -1};
const int32_t paramMovementNew[] = {PTR_MOVE_NEW, -1};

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

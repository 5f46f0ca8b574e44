// LPathTxExecutablesCtor and LPathTxExecutablesDtor (LPathTxExecutables.def).
#include "engine/blocks/path/LPathTxExecutables.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxDrivers.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathChanExec.h"
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxDrivers.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/PointerExec.h"
#include "engine/blocks/path/Tu11ChanExec.h"
#include "engine/blocks/path/Vc3ChanExec.h"
#include "engine/blocks/path/Vc3ModeExec.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

namespace {

// The three TU generators share every setting but their generation flag.
SPointerParameters TuPointerParameters(int i, CBoolParameter* generate)
{
    return {ppParamTxSdhTuPtrMovement[i],
            ppParamTxSdhTuPtrValue[i],
            ppParamTxSdhTuPtrType[i],
            ppParamTxSdhTuPtrInterval[i],
            generate,
            ppParamTxSdhTuPtrSeqType[i],
            ppParamTxSdhTuPtrAltT1[i],
            ppParamTxSdhTuPtrRegT2[i],
            ppParamTxSdhTuPtrRegAddT3[i],
            ppParamTxSdhTuPtrRegT4[i],
            ppParamTxSdhTuPtrDblAltT2[i],
            ppParamTxSdhTuPtrBrstN[i],
            ppParamTxSdhTuPtrBrstT2[i],
            ppParamTxSdhTuPtrBrstT4[i],
            ppParamTxSdhTuPtrTrsBrstN[i],
            ppParamTxSdhTuPtrTrnsBrstT2[i],
            ppParamTxSdhTuPtrTrnsBrstT3[i],
            ppParamTxSdhTuPtrTrnsBrstT4[i],
            ppParamTxSdhTuPtr87_3T2[i],
            ppParamTxSdhTuPtr87_3AddT3[i],
            ppParamTxSdhTuPtrPerT2[i],
            ppParamTxSdhTuPtrPerAddT3[i],
            ppParamTxSdhTuPtrPerT4[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathTxExecutables.def"
#define SLOT_BUILD LPathTxExecutablesCtor
#define SLOT_TEAR_DOWN LPathTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

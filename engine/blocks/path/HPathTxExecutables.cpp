// HPathTxExecutablesCtor and HPathTxExecutablesDtor (HPathTxExecutables.def).
#include "engine/blocks/path/HPathTxExecutables.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/blocks/path/HPathTxDrivers.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/Vc3ChanExec.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/TypedExecutables.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

namespace {

// Gathers the pointer settings of instance i for the pointer executable. The list is positional,
// so its order must follow the members of SPointerParameters; two neighbours exchanged would still
// compile if their types agree. Six general settings come first, then the timings grouped by
// sequence. Not every group has the same members: the burst group is N, T2 and T4, while the
// transposed one, TrsBrstN onwards, also has a T3.
SPointerParameters AuPointerParameters(int i)
{
    return {ppParamTxSdhAuPtrMovement[i],   ppParamTxSdhAuPtrValue[i],      ppParamTxSdhAuPtrType[i],
            ppParamTxSdhAuPtrInterval[i],   ppParamTxSdhAuPtrGen[i],        ppParamTxSdhAuPtrSeqType[i],
            ppParamTxSdhAuPtrAltT1[i],      ppParamTxSdhAuPtrRegT2[i],      ppParamTxSdhAuPtrRegAddT3[i],
            ppParamTxSdhAuPtrRegT4[i],      ppParamTxSdhAuPtrDblAltT2[i],   ppParamTxSdhAuPtrBrstN[i],
            ppParamTxSdhAuPtrBrstT2[i],     ppParamTxSdhAuPtrBrstT4[i],     ppParamTxSdhAuPtrTrsBrstN[i],
            ppParamTxSdhAuPtrTrnsBrstT2[i], ppParamTxSdhAuPtrTrnsBrstT3[i], ppParamTxSdhAuPtrTrnsBrstT4[i],
            ppParamTxSdhAuPtr87_3T2[i],     ppParamTxSdhAuPtr87_3AddT3[i],  ppParamTxSdhAuPtrPerT2[i],
            ppParamTxSdhAuPtrPerAddT3[i],   ppParamTxSdhAuPtrPerT4[i]};
}

}  // namespace

// Set after the helper above, so that rows of the table can call it when the include below expands
// them.
#define SLOT_TABLE "engine/blocks/path/HPathTxExecutables.def"
#define SLOT_BUILD HPathTxExecutablesCtor
#define SLOT_TEAR_DOWN HPathTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

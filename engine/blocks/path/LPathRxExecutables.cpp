// LPathRxExecutablesCtor and LPathRxExecutablesDtor (LPathRxExecutables.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathChanExec.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxDrivers.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTimExec.h"
#include "engine/blocks/path/Tu11ChanExec.h"
#include "engine/blocks/path/Vc3ChanExec.h"
#include "engine/blocks/path/Vc3PlmExecutable.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

namespace {

constexpr int kInvalidatedCount = 10;

// The k-th setting of instance i whose change invalidates the results.
CParameter* Invalidated(int i, int k)
{
    CParameter* const settings[kInvalidatedCount] = {
        ppParamRxSdhLpTim[i],      ppParamRxSdhLpPlm[i],   ppParamRxSdhLpTrace64[i], ppParamRxSdhLpTrace16[i],
        ppParamRxSdhLpTraceLen[i], ppParamRxSdhLpLabel[i], ppParamRxTug3ChanLp[i],   ppParamRxTug2Chan[i],
        ppParamRxTu12Chan[i],      ppParamRxTu11Chan[i],
    };
    return settings[k];
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathRxExecutables.def"
#define SLOT_BUILD LPathRxExecutablesCtor
#define SLOT_TEAR_DOWN LPathRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

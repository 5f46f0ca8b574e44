// HPathRxExecutablesCtor and HPathRxExecutablesDtor (HPathRxExecutables.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxDrivers.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTimExec.h"
#include "engine/blocks/path/Vc3ChanExec.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

namespace {

constexpr int kInvalidatedCount = 7;

// The k-th setting of instance i whose change invalidates the results.
CParameter* Invalidated(int i, int k)
{
    CParameter* const settings[kInvalidatedCount] = {
        ppParamRxSdhHpTim[i],   ppParamRxSdhHpPlm[i],      ppParamRxSdhHpTrace64[i], ppParamRxSdhHpTrace16[i],
        ppParamRxSdhHpLabel[i], ppParamRxSdhHpTraceLen[i], ppParamRxTug3ChanHp[i],
    };
    return settings[k];
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathRxExecutables.def"
#define SLOT_BUILD HPathRxExecutablesCtor
#define SLOT_TEAR_DOWN HPathRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

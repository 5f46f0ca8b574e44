// GenTxExecutablesCtor and GenTxExecutablesDtor (GenTxExecutables.def).
#include "engine/blocks/generic/GenTxExecutables.h"

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

namespace {

// The transceivers' reference selects: 1 on the second port's hardware
// (test mode 1 runs the second port alone), else 0.
uint8_t SecondPortFlag(int instance)
{
    return (g_nTestMode == 1 || instance != 0) ? 1 : 0;
}

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxExecutables.def"
#define SLOT_BUILD GenTxExecutablesCtor
#define SLOT_TEAR_DOWN GenTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

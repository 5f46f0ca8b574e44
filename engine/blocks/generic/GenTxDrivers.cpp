// GenTxDriversCtor and GenTxDriversDtor: the transmitter's drivers over the
// register map's ports (GenTxDrivers.def).
#include "engine/blocks/generic/GenTxDrivers.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"

bool JitterSecondPort(int count)
{
    return g_nTestMode == kJitterTestMode && count == 1;
}

namespace {

// Slot i drives hardware: its instance's, or in the jitter test mode the
// second port's.
bool DrivenSlot(int i, int count)
{
    return i < count || (i == kSecondPort && JitterSecondPort(count));
}

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxDrivers.def"
#define SLOT_BUILD GenTxDriversCtor
#define SLOT_TEAR_DOWN GenTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

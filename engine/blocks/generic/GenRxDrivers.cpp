// GenRxDriversCtor and GenRxDriversDtor: the receiver's drivers over the
// register map's ports (GenRxDrivers.def).
#include "engine/blocks/generic/GenRxDrivers.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"

namespace {

// The jitter test mode measures one instance on two physical ports; slot 1
// holds the second one's drivers.
bool SecondPort(int i, int count)
{
    return i == 1 && count == 1 && g_nTestMode == kJitterTestMode;
}

bool InstanceOrSecondPort(int i, int count)
{
    return i < count || SecondPort(i, count);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxDrivers.def"
#define SLOT_BUILD GenRxDriversCtor
#define SLOT_TEAR_DOWN GenRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

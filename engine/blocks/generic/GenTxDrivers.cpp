// GenTxDriversCtor and GenTxDriversDtor: the transmitter's drivers over the
// register map's ports (GenTxDrivers.def).
#include "engine/blocks/generic/GenTxDrivers.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"

#define GENTX_DRIVER(Array, Class, Arguments) Class* Array[2] = {};
#define GENTX_JITTER_DRIVER(Array, Slot, Class, Arguments)
#include "engine/blocks/generic/GenTxDrivers.def"
#undef GENTX_DRIVER
#undef GENTX_JITTER_DRIVER
CJitterPllDriver* ppJitterPllDriver[2] = {};

void GenTxDriversCtor(int count)
{
    for (int s = 0; s < count && s < 2; ++s) {
#define GENTX_DRIVER(Array, Class, Arguments) Array[s] = new Class Arguments;
#define GENTX_JITTER_DRIVER(Array, Slot, Class, Arguments)
#include "engine/blocks/generic/GenTxDrivers.def"
#undef GENTX_DRIVER
#undef GENTX_JITTER_DRIVER
    }
    if (g_nTestMode == kJitterTestMode && count == 1) {
#define GENTX_DRIVER(Array, Class, Arguments)
#define GENTX_JITTER_DRIVER(Array, Slot, Class, Arguments) Array[Slot] = new Class Arguments;
#include "engine/blocks/generic/GenTxDrivers.def"
#undef GENTX_DRIVER
#undef GENTX_JITTER_DRIVER
    }
}

void GenTxDriversDtor()
{
#define GENTX_DRIVER(Array, Class, Arguments) DeleteSlots(Array);
#define GENTX_JITTER_DRIVER(Array, Slot, Class, Arguments)
#include "engine/blocks/generic/GenTxDrivers.def"
#undef GENTX_DRIVER
#undef GENTX_JITTER_DRIVER
    DeleteSlots(ppJitterPllDriver);
}

// Ds1RxDriversCtor and Ds1RxDriversDtor (Ds1RxDrivers.def).
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"

#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// The table and both function names must be defined before SlotTable.inc, which builds the slots'
// constructor and destructor from them.
#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxDrivers.def"
#define SLOT_BUILD Ds1RxDriversCtor
#define SLOT_TEAR_DOWN Ds1RxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

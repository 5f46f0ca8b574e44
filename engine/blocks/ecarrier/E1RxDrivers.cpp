// E1RxDriversCtor and its teardown (E1RxDrivers.def).
#include "engine/blocks/ecarrier/E1RxDrivers.h"

#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxDrivers.def"
#define SLOT_BUILD E1RxDriversCtor
#define SLOT_TEAR_DOWN E1RxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

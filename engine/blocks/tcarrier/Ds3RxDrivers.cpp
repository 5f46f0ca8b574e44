// Ds3RxDriversCtor and Ds3RxDriversDtor (Ds3RxDrivers.def).
#include "engine/blocks/tcarrier/Ds3RxDrivers.h"

#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxDrivers.def"
#define SLOT_BUILD Ds3RxDriversCtor
#define SLOT_TEAR_DOWN Ds3RxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// Ds2RxDriversCtor and Ds2RxDriversDtor (Ds2RxDrivers.def).
#include "engine/blocks/tcarrier/Ds2RxDrivers.h"

#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxDrivers.def"
#define SLOT_BUILD Ds2RxDriversCtor
#define SLOT_TEAR_DOWN Ds2RxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

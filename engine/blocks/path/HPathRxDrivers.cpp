// HPathRxDriversCtor and HPathRxDriversDtor (HPathRxDrivers.def).
#include "engine/blocks/path/HPathRxDrivers.h"

#include "engine/blocks/path/HPathRx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/path/HPathRxDrivers.def"
#define SLOT_BUILD HPathRxDriversCtor
#define SLOT_TEAR_DOWN HPathRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

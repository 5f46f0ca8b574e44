// SohRxDriversCtor and SohRxDriversDtor (SohRxDrivers.def).
#include "engine/blocks/section/SohRxDrivers.h"

#include "engine/blocks/section/SohRx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/section/SohRxDrivers.def"
#define SLOT_BUILD SohRxDriversCtor
#define SLOT_TEAR_DOWN SohRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// OtnRxDriversCtor and OtnRxDriversDtor (OtnRxDrivers.def).
#include "engine/blocks/otn/OtnRxDrivers.h"

#include "engine/blocks/otn/OtnRx.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterMap.h"

// The same table makes the declarations in OtnRxDrivers.h, so a row changed there changes
// declaration and construction together.
#define SLOT_TABLE "engine/blocks/otn/OtnRxDrivers.def"
#define SLOT_BUILD OtnRxDriversCtor
#define SLOT_TEAR_DOWN OtnRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

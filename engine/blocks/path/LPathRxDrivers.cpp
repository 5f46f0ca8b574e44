// LPathRxDriversCtor and LPathRxDriversDtor (LPathRxDrivers.def).
#include "engine/blocks/path/LPathRxDrivers.h"

#include "engine/blocks/path/LPathRx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// The same table makes the header's declarations, so the declared and the built slots stay in
// step; the include below reads all three names.
#define SLOT_TABLE "engine/blocks/path/LPathRxDrivers.def"
#define SLOT_BUILD LPathRxDriversCtor
#define SLOT_TEAR_DOWN LPathRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// SohTxDriversCtor and SohTxDriversDtor (SohTxDrivers.def).
#include "engine/blocks/section/SohTxDrivers.h"

#include "engine/blocks/section/SohTx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// SohTxDrivers.h expands the same table into declarations, so a row added there reaches both the
// declaration and the definition.
#define SLOT_TABLE "engine/blocks/section/SohTxDrivers.def"
#define SLOT_BUILD SohTxDriversCtor
#define SLOT_TEAR_DOWN SohTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

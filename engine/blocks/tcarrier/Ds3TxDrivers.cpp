// Ds3TxDriversCtor and Ds3TxDriversDtor (Ds3TxDrivers.def).
#include "engine/blocks/tcarrier/Ds3TxDrivers.h"

#include "engine/blocks/tcarrier/Ds3Tx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// Ds3TxDrivers.h expands the same table for its declarations, so a driver is added in the table,
// not here.
#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxDrivers.def"
#define SLOT_BUILD Ds3TxDriversCtor
#define SLOT_TEAR_DOWN Ds3TxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

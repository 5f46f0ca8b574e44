// E1TxDriversCtor and its teardown (E1TxDrivers.def).
#include "engine/blocks/ecarrier/E1TxDrivers.h"

#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxDrivers.def"
#define SLOT_BUILD E1TxDriversCtor
#define SLOT_TEAR_DOWN E1TxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// Ds1TxDriversCtor and Ds1TxDriversDtor (Ds1TxDrivers.def).
#include "engine/blocks/tcarrier/Ds1TxDrivers.h"

#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxDrivers.def"
#define SLOT_BUILD Ds1TxDriversCtor
#define SLOT_TEAR_DOWN Ds1TxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

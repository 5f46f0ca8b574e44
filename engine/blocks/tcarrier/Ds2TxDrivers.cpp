// Ds2TxDriversCtor and Ds2TxDriversDtor (Ds2TxDrivers.def).
#include "engine/blocks/tcarrier/Ds2TxDrivers.h"

#include "engine/blocks/tcarrier/Ds2Tx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxDrivers.def"
#define SLOT_BUILD Ds2TxDriversCtor
#define SLOT_TEAR_DOWN Ds2TxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

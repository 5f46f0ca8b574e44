// LPathTxDriversCtor and LPathTxDriversDtor (LPathTxDrivers.def).
#include "engine/blocks/path/LPathTxDrivers.h"

#include "engine/blocks/path/LPathTx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/path/LPathTxDrivers.def"
#define SLOT_BUILD LPathTxDriversCtor
#define SLOT_TEAR_DOWN LPathTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// HPathTxDriversCtor and HPathTxDriversDtor (HPathTxDrivers.def).
#include "engine/blocks/path/HPathTxDrivers.h"

#include "engine/blocks/path/HPathTx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// The header declares its slots from this same table, so a driver added there is both declared and
// built; the names below become the build and tear-down functions.
#define SLOT_TABLE "engine/blocks/path/HPathTxDrivers.def"
#define SLOT_BUILD HPathTxDriversCtor
#define SLOT_TEAR_DOWN HPathTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// GenTxDriversCtor and GenTxDriversDtor: the transmitter's drivers over the
// register map's ports (GenTxDrivers.def).
#include "engine/blocks/generic/GenTxDrivers.h"

#include "engine/blocks/generic/GenTx.h"
#include "engine/hw/RegisterMap.h"

#define SLOT_TABLE "engine/blocks/generic/GenTxDrivers.def"
#define SLOT_BUILD GenTxDriversCtor
#define SLOT_TEAR_DOWN GenTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

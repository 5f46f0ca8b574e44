// InjTxDriversCtor and InjTxDriversDtor (InjTxDrivers.def).
#include "engine/blocks/bert/InjTxDrivers.h"

#include "engine/blocks/bert/InjTx.h"
#include "engine/hw/RegisterMap.h"

#define SLOT_TABLE "engine/blocks/bert/InjTxDrivers.def"
#define SLOT_BUILD InjTxDriversCtor
#define SLOT_TEAR_DOWN InjTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

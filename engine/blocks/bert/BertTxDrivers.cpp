// BertTxDriversCtor and BertTxDriversDtor (BertTxDrivers.def).
#include "engine/blocks/bert/BertTxDrivers.h"

#include "engine/blocks/bert/BertTx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SLOT_TABLE "engine/blocks/bert/BertTxDrivers.def"
#define SLOT_BUILD BertTxDriversCtor
#define SLOT_TEAR_DOWN BertTxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// BertRxDriversCtor and BertRxDriversDtor (BertRxDrivers.def).
#include "engine/blocks/bert/BertRxDrivers.h"

#include "engine/blocks/bert/BertRx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// The same table that declares the slots in the header, here expanded with build and teardown
// names to give the two functions.
#define SLOT_TABLE "engine/blocks/bert/BertRxDrivers.def"
#define SLOT_BUILD BertRxDriversCtor
#define SLOT_TEAR_DOWN BertRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

// GenRxDriversCtor and GenRxDriversDtor: the receiver's drivers over the
// register map's ports (GenRxDrivers.def).
#include "engine/blocks/generic/GenRxDrivers.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/SecondPort.h"
#include "engine/hw/RegisterMap.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxDrivers.def"
#define SLOT_BUILD GenRxDriversCtor
#define SLOT_TEAR_DOWN GenRxDriversDtor
#include "engine/blocks/kit/SlotTable.inc"

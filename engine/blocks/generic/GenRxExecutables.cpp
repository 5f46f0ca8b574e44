// GenRxExecutablesCtor and GenRxExecutablesDtor (GenRxExecutables.def).
#include "engine/blocks/generic/GenRxExecutables.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxExecutables.def"
#define SLOT_BUILD GenRxExecutablesCtor
#define SLOT_TEAR_DOWN GenRxExecutablesDtor
#include "engine/blocks/kit/SlotTable.inc"

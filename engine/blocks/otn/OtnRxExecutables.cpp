// OtnRxExecutablesCtor and OtnRxExecutablesDtor (OtnRxExecutables.def).
#include "engine/blocks/otn/OtnRxExecutables.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxDrivers.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

// Rows are expanded here, where the driver and parameter slots are declared. A parameter slot is
// null while not built, so the parameters have to be built before this step runs.
#define SLOT_TABLE "engine/blocks/otn/OtnRxExecutables.def"
#define SLOT_BUILD OtnRxExecutablesCtor
#define SLOT_TEAR_DOWN OtnRxExecutablesDtor
#include "engine/blocks/kit/SlotTable.inc"

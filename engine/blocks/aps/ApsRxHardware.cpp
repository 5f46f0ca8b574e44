// ApsRxDriversCtor and ApsRxExecutablesCtor and their teardowns
// (ApsRxDrivers.def, ApsRxExecutables.def).
#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsSensorExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

// SlotTable.inc reads these macros, so they must be defined ahead of its include: the table to
// expand and the names of the two functions.
#define SLOT_TABLE "engine/blocks/aps/ApsRxDrivers.def"
#define SLOT_BUILD ApsRxDriversCtor
#define SLOT_TEAR_DOWN ApsRxDriversDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The same names get new values here, which relies on the first expansion having undefined them.
#define SLOT_TABLE "engine/blocks/aps/ApsRxExecutables.def"
#define SLOT_BUILD ApsRxExecutablesCtor
#define SLOT_TEAR_DOWN ApsRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

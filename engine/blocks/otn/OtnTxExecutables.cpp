// OtnTxExecutablesCtor and OtnTxExecutablesDtor (OtnTxExecutables.def).
#include "engine/blocks/otn/OtnTxExecutables.h"

#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxDrivers.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"

// SlotTable.inc makes the build and the tear-down function from this one table, so a row added to
// the table is both built and deleted without a change here. The names must be defined before the
// include.
#define SLOT_TABLE "engine/blocks/otn/OtnTxExecutables.def"
#define SLOT_BUILD OtnTxExecutablesCtor
#define SLOT_TEAR_DOWN OtnTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

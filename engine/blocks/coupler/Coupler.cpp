// CouplerCtor and CouplerDtor with their steps (CouplerParams.def,
// CouplerRemote.def).
#include "engine/blocks/coupler/Coupler.h"

#include "engine/blocks/coupler/RemoteCopy.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/EngineWideNumbers.h"

// SlotTable.inc takes its input from these macros. They are defined anew for the second table with
// no #undef between, so the included file has to undefine them.
#define SLOT_TABLE "engine/blocks/coupler/CouplerParams.def"
#define SLOT_BUILD CouplerParamsCtor
#define SLOT_TEAR_DOWN CouplerParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/coupler/CouplerRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD CouplerRemoteCtor
#define SLOT_TEAR_DOWN CouplerRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Coupler.h declares the steps from this same list, so the declarations and the order of steps
// cannot drift apart.
#define BLOCK_STEPS "engine/blocks/coupler/CouplerSteps.def"
#define BLOCK_BUILD CouplerCtor
#define BLOCK_TEAR_DOWN CouplerDtor
#include "engine/blocks/kit/BlockSteps.inc"

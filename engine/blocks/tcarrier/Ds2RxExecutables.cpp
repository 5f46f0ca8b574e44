// Ds2RxExecutablesCtor and Ds2RxExecutablesDtor (Ds2RxExecutables.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxDrivers.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxExecutables.def"
#define SLOT_BUILD Ds2RxExecutablesCtor
#define SLOT_TEAR_DOWN Ds2RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// E1RxExecutablesCtor and its teardown (E1RxExecutables.def): framing, line
// code, timeslots, terminations, the 8 Mbit/s demultiplexer, the jitter
// filter, the VF channel and the equaliser, and the invalidation of the
// results by framing, timeslots and filter.
#include "engine/blocks/ecarrier/E1FramingExecutable.h"
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxDrivers.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TSExecutable.h"
#include "engine/blocks/ecarrier/ERxDrivers.h"
#include "engine/blocks/ecarrier/PdhJitFilterExecutable.h"
#include "engine/blocks/ecarrier/VfSingleExecutableE1.h"
#include "engine/blocks/generic/CodecExecutables.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/TermExecutables.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxExecutables.def"
#define SLOT_BUILD E1RxExecutablesCtor
#define SLOT_TEAR_DOWN E1RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// SohRxExecutablesCtor and SohRxExecutablesDtor (SohRxExecutables.def).
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/RxClockExecutables.h"
#include "engine/blocks/section/SdhRateExecutables.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxDrivers.h"
#include "engine/blocks/section/SohRxExecs.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

#define SLOT_TABLE "engine/blocks/section/SohRxExecutables.def"
#define SLOT_BUILD SohRxExecutablesCtor
#define SLOT_TEAR_DOWN SohRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

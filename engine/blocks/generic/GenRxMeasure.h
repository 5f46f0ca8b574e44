// The receiver's samples, alarms, results and events, one slot per instance
// (GenRxSamples.def, GenRxAlarms.def, GenRxResults.def). Other blocks write
// the loss-of-signal alarm and most results here, and read the samples.
#pragma once

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/AudioSample.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/WanderSample.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/generic/GenRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/generic/GenRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The samples, alarm results, results and events of the 45 Mbit/s receive
// half, one slot per instance (Ds3RxSamples.def, Ds3RxAlarms.def,
// Ds3RxResults.def). The DS2, DS1 and BERT blocks read the OOF, AIS and
// idle alarms.
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// The pulse capture's points, and the bins of a unit interval in its traces.
constexpr uint32_t kDs3PulsePoints = 2048;
constexpr uint32_t kDs3PulseBins = 422;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

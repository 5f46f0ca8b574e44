// The samples, alarm results, results and events of the 2 Mbit/s receive
// half, one slot per instance (E1RxSamples.def, E1RxAlarms.def,
// E1RxResults.def). The BERT and performance blocks read the AIS and LOF
// alarms.
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/TsArraySample.h"

// The pulse capture's points, and the bins of a unit interval in the pulse traces.
constexpr uint32_t kE1PulsePoints = 2048;
constexpr uint32_t kE1PulseBins = 360;
// The Sa bytes (Sa4 to Sa8).
constexpr uint32_t kE1SaBytes = 5;

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

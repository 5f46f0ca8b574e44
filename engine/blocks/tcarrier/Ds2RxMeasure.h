// The samples, alarm results, results and events of the 6 Mbit/s receive
// half, one slot per instance (Ds2RxSamples.def, Ds2RxAlarms.def,
// Ds2RxResults.def).
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// The bins of a unit interval in the pulse traces.
constexpr uint32_t kDs2PulseBins = 422;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

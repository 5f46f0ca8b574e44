// The samples, alarm results, results and events of the 1.5 Mbit/s receive
// half, one slot per instance (Ds1RxSamples.def, Ds1RxAlarms.def,
// Ds1RxResults.def). The BERT block reads the alarms, the loopback
// emulation the detector samples.
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/TsArraySample.h"

// The pulse capture's points, the phase bins of a unit interval and the
// fitted curve's bins.
constexpr uint32_t kDs1PulsePoints = 2048;
constexpr uint32_t kDs1PulseBins = 190;
constexpr uint32_t kDs1PulseCurve = 366;
constexpr uint32_t kDs1Timeslots = 24;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

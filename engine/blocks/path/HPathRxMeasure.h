// The high-order path receiver's samples, alarm results, alarm evaluations,
// results and events, one slot per instance (HPathRxSamples.def,
// HPathRxAlarms.def, HPathRxResults.def). The low-order path, PDH, BERT,
// tandem-connection and performance blocks read the alarms and samples.
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// The nine path-overhead bytes, and the J1 capture of one 64-byte multiframe.
constexpr uint32_t kPohBytes = 9;
constexpr uint32_t kJ1Bytes = 64;

#define SLOT_TABLE "engine/blocks/path/HPathRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/path/HPathRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/path/HPathRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

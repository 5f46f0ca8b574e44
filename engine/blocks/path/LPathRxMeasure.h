// The low-order path receiver's samples, alarm results, alarm evaluations,
// results and events, one slot per instance (LPathRxSamples.def,
// LPathRxAlarms.def, LPathRxResults.def). The PDH, performance, APS and
// tandem-connection blocks read TU-AIS, TU-LOP and the block-error samples.
#pragma once

#include <cstdint>

#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// The four overhead bytes of a VC-12 or VC-11 (V5 first), and the trace
// capture of one 64-byte multiframe; a VC-3 has the nine of kPohBytes.
constexpr uint32_t kLpPohBytes = 4;
constexpr uint32_t kLpTraceBytes = 64;

#define SLOT_TABLE "engine/blocks/path/LPathRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/path/LPathRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/path/LPathRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

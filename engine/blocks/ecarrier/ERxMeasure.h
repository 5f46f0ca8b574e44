// The samples, alarm results, results and events of the 140, 34 and
// 8 Mbit/s receive halves, one slot per instance (ERxSamples.def,
// ERxAlarms.def, ERxResults.def). The 2 Mbit/s block reads the 34 and
// 8 Mbit/s LOF alarms, the BERT and performance blocks the AIS and LOF
// alarms and the FAS samples.
#pragma once

#include <cstdint>

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// The 34 Mbit/s pulse capture's points, and the bins of a unit interval
// in its pulse traces.
constexpr uint32_t kPulsePoints = 2048;
constexpr uint32_t kPulseBins = 896;

#define ERX_TABLE "engine/blocks/ecarrier/ERxSamples.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/ecarrier/ERxDeclarations.inc"

#define ERX_TABLE "engine/blocks/ecarrier/ERxAlarms.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define ERX_INTERNAL
#include "engine/blocks/ecarrier/ERxDeclarations.inc"

#define ERX_TABLE "engine/blocks/ecarrier/ERxResults.def"
#define ERX_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/ecarrier/ERxDeclarations.inc"

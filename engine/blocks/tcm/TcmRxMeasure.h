// The tandem connection receiver's samples, alarm results and results, one
// slot per instance, the levels' per instance and level (TcmLevels.h):
// TcmRxSamples.def, TcmRxAlarms.def (the alarm results only; the lists and
// detectors are the table's own) and TcmRxResults.def.
#pragma once

#include "engine/blocks/otn/OtnSamples.h"
#include "engine/blocks/tcm/TcmLevels.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

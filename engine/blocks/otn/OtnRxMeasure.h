// The OTN receiver's samples, alarms, results and events, one slot per
// instance (OtnRxSamples.def, OtnRxAlarms.def, OtnRxResults.def). Later
// blocks mask their own alarms with OPU PLM and ODU AIS, LCK and OCI; the
// tandem connection block reads the trace ports through its own samples.
#pragma once

#include "engine/blocks/otn/OtnAlarmEvals.h"
#include "engine/blocks/otn/OtnSamples.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

#define SLOT_TABLE "engine/blocks/otn/OtnRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/otn/OtnRxAlarms.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/otn/OtnRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The OTN receiver's evaluations, one slot per instance (OtnRxEvaluations.def):
// current state, history, seconds and events of its 15 alarms; current
// state, count, ratio and events of its 8 error counters; copies of the
// received overhead, traces and FTFL; the line frequency.
#pragma once

#include "engine/measure/AlarmEval.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/ContValueEval.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"

#define SLOT_TABLE "engine/blocks/otn/OtnRxEvaluations.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"

// The receiver's evaluations, one slot per instance (GenRxEvaluations.def):
// the measurement times and the current, history and count results of its
// three alarms; and the evaluation classes other blocks build.
#pragma once

#include "engine/blocks/generic/EqualiserEval.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/TestTimeEval.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

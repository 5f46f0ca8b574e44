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

#define GENRX_EVAL(Array, Class, Arguments, Built) extern Class* Array[2];
#include "engine/blocks/generic/GenRxEvaluations.def"
#undef GENRX_EVAL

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

#define OTNRX_MASK_LIST(List, Alarms)
#define OTNRX_ALARM_EVALS(Name, Enable)          \
    extern CContAlarmEval* ppEval##Name##Cur[2]; \
    extern CMeasAlarmEval* ppEval##Name##Cnt[2];
#define OTNRX_ERROR_EVALS(Eval, Results, Sample, List, BitsPerTick, Enable) \
    extern CContErrorEval* ppEval##Eval##Cur[2];                            \
    extern CRateEval* ppEval##Eval##Err[2];
#define OTNRX_EVAL(Array, Class, Arguments) extern Class* Array[2];
#include "engine/blocks/otn/OtnRxEvaluations.def"
#undef OTNRX_MASK_LIST
#undef OTNRX_ALARM_EVALS
#undef OTNRX_ERROR_EVALS
#undef OTNRX_EVAL

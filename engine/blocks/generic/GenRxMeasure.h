// The receiver's samples, alarms, results and events, one slot per instance
// (GenRxSamples.def, GenRxAlarms.def, GenRxResults.def). Other blocks write
// the loss-of-signal alarm and most results here, and read the samples.
#pragma once

#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/AudioSample.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/WanderSample.h"

#define GENRX_SAMPLE(Array, Class, Arguments, Built) extern Class* Array[2];
#include "engine/blocks/generic/GenRxSamples.def"
#undef GENRX_SAMPLE

#define GENRX_ALARM(Array, SuperiorList) extern CAlarmResult* Array[2];
#define GENRX_RANGE(Array, Alarm, Sample, High, Low, Window, Enable, Qualifier, Built) extern CRangeAlarmEval* Array[2];
#include "engine/blocks/generic/GenRxAlarms.def"
#undef GENRX_ALARM
#undef GENRX_RANGE

#define GENRX_RESULT(Array, Class, Arguments) extern Class* Array[2];
#define GENRX_EVENT(Array, Class, Log, Code) extern Class* Array[2];
#include "engine/blocks/generic/GenRxResults.def"
#undef GENRX_RESULT
#undef GENRX_EVENT

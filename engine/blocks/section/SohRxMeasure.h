// The section receiver's samples, alarm results, alarm evaluations, results
// and events, one slot per instance (SohRxSamples.def, SohRxAlarms.def,
// SohRxResults.def). The path blocks read the samples and alarms.
#pragma once

#include "engine/blocks/section/SohSamples.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// Overhead captures per instance of an STM-4 and of an STM-16.
constexpr int kStm4Channels = 4;
constexpr int kStm16Channels = 16;

#define SOHRX_SAMPLE(Array, Class, Arguments) extern Class* Array[2];
#define SOHRX_SAMPLES(Array, Class, Count, Arguments) extern Class* Array[2 * Count];
#include "engine/blocks/section/SohRxSamples.def"
#undef SOHRX_SAMPLE
#undef SOHRX_SAMPLES

#define SOHRX_ALARM(Array, SuppressionList) extern CAlarmResult* Array[2];
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments) extern Class* Array[2];
#include "engine/blocks/section/SohRxAlarms.def"
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL

#define SOHRX_RESULT(Array, Class, Arguments) extern Class* Array[2];
#define SOHRX_RESULTS(Array, Count, Keys, Length) extern CUint8ArrayResult* Array[2 * Count];
#define SOHRX_EVENT(Array, Class, Log, Code) extern Class* Array[2];
#include "engine/blocks/section/SohRxResults.def"
#undef SOHRX_RESULT
#undef SOHRX_RESULTS
#undef SOHRX_EVENT

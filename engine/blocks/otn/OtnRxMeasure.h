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

#define OTNRX_SAMPLE(Array, Class, Arguments) extern Class* Array[2];
#include "engine/blocks/otn/OtnRxSamples.def"
#undef OTNRX_SAMPLE

#define OTNRX_ALARM(Name, List, Masking, Evaluation, Class, Inputs, Enable) \
    extern CAlarmResult* ppAlarmResult##Name[2];                            \
    extern Class* Evaluation[2];
#include "engine/blocks/otn/OtnRxAlarms.def"
#undef OTNRX_ALARM

#define OTNRX_ALARM_RESULTS(Name, Key, Code)            \
    extern CBoolResult* ppResult##Name##Cur[2];         \
    extern CHistoryBoolResult* ppResult##Name##Hist[2]; \
    extern CUint32Result* ppResult##Name##Cnt[2];       \
    extern CEventStartStop* ppEvent##Name[2];
#define OTNRX_ERROR_RESULTS(Name, Key, Code)            \
    extern CBoolResult* ppResult##Name##Cur[2];         \
    extern CHistoryBoolResult* ppResult##Name##Hist[2]; \
    extern CUint64Result* ppResult##Name##Cnt[2];       \
    extern CUint32Event* ppEvent##Name[2];              \
    extern CFloatResult* ppResult##Name##Rate[2];
#define OTNRX_RESULT(Array, Class, Arguments) extern Class* Array[2];
#include "engine/blocks/otn/OtnRxResults.def"
#undef OTNRX_ALARM_RESULTS
#undef OTNRX_ERROR_RESULTS
#undef OTNRX_RESULT

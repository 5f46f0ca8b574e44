// SohRxEvaluationsCtor and SohRxEvaluationsDtor (SohRxEvaluations.def).
#include <iterator>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxEvaluations.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/section/ApsProtEval.h"
#include "engine/blocks/section/SfpEval.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxHelpers.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/TraceEval.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/JitterEval.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"
#include "engine/measure/WanderEval.h"

namespace {

// The SDH jitter receiver's counts per unit interval, and the wander
// detector's nanoseconds per count.
constexpr float kCountsPerUi = 43008.0f;
constexpr float kNsPerCount = 0.16075103f;
CBoolParameter* const kNoLengthFlag = nullptr;
CEnumParameter* const kNoFilter = nullptr;

// One alarm and the null end, per instance.
CAlarmResult* llSdhCodeErrSupress[2][2] = {};
CAlarmResult* llSdhFasErrSupress[2][2] = {};
CAlarmResult* llSdhB1ErrSupress[2][2] = {};
CAlarmResult* llSdhB2ErrSupress[2][2] = {};
CAlarmResult* llSdhMsReiErrSupress[2][2] = {};
CAlarmResult* llSdhFreqSupress[2][2] = {};
CAlarmResult* llWanderSupress[2][2] = {};
CAlarmResult* llWanderExtSupress[2][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llSdhCodeErrSupress[i][0] = pick(ppAlarmResultLos);
    llSdhFasErrSupress[i][0] = pick(ppAlarmResultSdhLof);
    llSdhB1ErrSupress[i][0] = pick(ppAlarmResultSdhLof);
    llSdhB2ErrSupress[i][0] = pick(ppAlarmResultSdhMsAis);
    llSdhMsReiErrSupress[i][0] = pick(ppAlarmResultSdhMsAis);
    llSdhFreqSupress[i][0] = pick(ppAlarmResultLos);
    llWanderSupress[i][0] = pick(ppAlarmResultLos);
    llWanderExtSupress[i][0] = pick(ppAlarmResultWanderExtClockSyncLoss);
}

#define SOHRX_EVAL(Array, Class, Arguments) Class* Array[2] = {};
#define SOHRX_ERRORS(Kind, Rate, Enable, List, Units)   \
    CContErrorEval* ppEvalSdh##Kind##Rate##Cur[2] = {}; \
    CRateEval* ppEvalSdh##Kind##Rate##Err[2] = {};
#define SOHRX_CHAN_EVALS(Array, Count, Sample, Result, Enable, View) CContUint8ArrayEval* Array[2 * Count] = {};
#include "engine/blocks/section/SohRxEvaluations.def"
#undef SOHRX_EVAL
#undef SOHRX_ERRORS
#undef SOHRX_CHAN_EVALS

}  // namespace

void SohRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        FillLists(i, false);
        CEvaluationManager* e = ppEvaluationManager[i];
#define SOHRX_EVAL(Array, Class, Arguments) Array[i] = new Class Arguments;
#define SOHRX_ERRORS(Kind, Rate, Enable, List, Units)                                                             \
    ppEvalSdh##Kind##Rate##Cur[i] =                                                                               \
        new CContErrorEval(e, List[i], ppSampleSdh##Kind##Err##Rate[i], ppResultSdh##Kind##ErrCur[i], Enable[i]); \
    ppEvalSdh##Kind##Rate##Err[i] = new CRateEval(                                                                \
        e, ppTrigger1[i], List[i], ppResultSdh##Kind##ErrHist[i], ppResultSdh##Kind##ErrCnt[i],                   \
        ppEventSdh##Kind##Err[i], ppResultSdh##Kind##ErrRate[i], ppSampleSdh##Kind##Err##Rate[i], Units, Enable[i]);
#define SOHRX_CHAN_EVALS(Array, Count, Sample, Result, Enable, View)                                                \
    Array[Count * i] =                                                                                              \
        new CContUint8ArrayEval(e, llSdhFasErrSupress[i], Result[Count * i], Sample[Count * i], 81, Enable[i]);     \
    for (int k = 1; k < Count; ++k)                                                                                 \
        Array[Count * i + k] =                                                                                      \
            new CContUint8ChanArrayEval(e, llSdhFasErrSupress[i], Result[Count * i + k], Sample[Count * i + k], 81, \
                                        Enable[i], View[i], static_cast<uint8_t>(k + 1));
#include "engine/blocks/section/SohRxEvaluations.def"
#undef SOHRX_EVAL
#undef SOHRX_ERRORS
#undef SOHRX_CHAN_EVALS
    }
}

void SohRxEvaluationsDtor()
{
    using Deleter = void (*)();
#define SOHRX_EVAL(Array, Class, Arguments) [] { DeleteAll(Array); },
#define SOHRX_ERRORS(Kind, Rate, Enable, List, Units) \
    [] { DeleteAll(ppEvalSdh##Kind##Rate##Cur); }, [] { DeleteAll(ppEvalSdh##Kind##Rate##Err); },
#define SOHRX_CHAN_EVALS(Array, Count, Sample, Result, Enable, View) [] { DeleteAll(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/section/SohRxEvaluations.def"
    };
#undef SOHRX_EVAL
#undef SOHRX_ERRORS
#undef SOHRX_CHAN_EVALS
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
    for (int i = 0; i < 2; ++i)
        FillLists(i, true);
}

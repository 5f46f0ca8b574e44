// E3RxEvaluationsCtor and E3RxEvaluationsDtor (ERxEvaluations.def, the E3
// column): the FAS errors stop with the LOF; frequency, code errors, pulse,
// jitter and wander with the loss of signal, wander also with the loss of
// its external reference.
#include "engine/blocks/ecarrier/E3PulseMask.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/JitterEval.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/PulseMaskEval.h"
#include "engine/measure/RateEval.h"
#include "engine/measure/WanderEval.h"

namespace {

// The jitter receiver's counts per unit interval, and each filter's value
// ("HP1LP", "HP2LP"), offset and pass limit in UI.
constexpr float kCountsPerUi = 22528.0f;
constexpr int32_t kFilterHp1 = 0;
constexpr int32_t kFilterHp2 = 1;
constexpr float kHp1Offset = 0.081f;
constexpr float kHp1Limit = 1.5f;
constexpr float kHp2Offset = 0.084f;
constexpr float kHp2Limit = 0.15f;
// A wander phase count: 1/180 of a 34.368 MHz period.
constexpr float kNsPerCount = 0.16164908f;
// The pulse capture: a mark's height in capture units, the trace's bins
// per ns (896 over 29.1 ns) and the capture's points per unit interval;
// the spare points each side for the alignment; every mark counts.
constexpr float kPulseAmplitude = 90.0f;
constexpr float kBinsPerNs = 30.790379f;
constexpr float kPointsPerUi = 4.0044694f;
constexpr int32_t kPulseMargin = 10;
CBoolParameter* const kAllMarks = nullptr;

// One alarm and the null end, per instance.
CAlarmResult* ll34MFasErrSupress[kSlots][2] = {};
CAlarmResult* llCodeErrSupress[kSlots][2] = {};
CAlarmResult* llWanderSupress[kSlots][2] = {};
CAlarmResult* llWanderExtSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    ll34MFasErrSupress[i][0] = clear ? nullptr : ppAlarmResult34MLof[i];
    llCodeErrSupress[i][0] = clear ? nullptr : ppAlarmResultLos[i];
    llWanderSupress[i][0] = clear ? nullptr : ppAlarmResultLos[i];
    llWanderExtSupress[i][0] = clear ? nullptr : ppAlarmResultWanderExtClockSyncLoss[i];
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define ERX(E4, E3, E2) E3
#define ERX_TABLE "engine/blocks/ecarrier/ERxEvaluations.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE3RxEvaluations
#define SLOT_TEAR_DOWN TearDownE3RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

void E3RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildE3RxEvaluations(count);
}

void E3RxEvaluationsDtor()
{
    TearDownE3RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

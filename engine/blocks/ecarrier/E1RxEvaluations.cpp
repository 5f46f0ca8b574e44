// E1RxEvaluationsCtor and E1RxEvaluationsDtor (E1RxEvaluations.def): FAS
// errors, timeslot bytes, Sa bits and the VF channel stop with the LOF,
// CRC-4 errors with the LOMF, E-bit errors with the RDI; code errors,
// frequency, pulse, jitter and wander with the loss of signal, wander also
// with the loss of its external reference.
#include "engine/blocks/ecarrier/E1PulseMask.h"
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/EqualiserEval.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/ContValueEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/JitterEval.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/PulseMaskEval.h"
#include "engine/measure/RateEval.h"
#include "engine/measure/SlipEval.h"
#include "engine/measure/WanderEval.h"

namespace {

// The line's bits and FAS words of a 100 ms tick; its clock periods in a
// second.
constexpr float kBitsPerTick = 204800.0f;
constexpr float kFasWordsPerTick = 400.0f;
constexpr uint32_t kClocksPerTick = 204800;
constexpr uint32_t kNominal = 2048000;
// The level's ranging thresholds (counts) and the amplifier's gain.
constexpr uint16_t kRangeIn = 75;
constexpr uint16_t kRangeOut = 900;
constexpr float kAmplifier = 4.8f;
// The jitter receiver's counts per unit interval, and each filter's value
// ("HP1LP", "HP2LP") and pass limit in UI.
constexpr float kCountsPerUi = 18688.0f;
constexpr float kJitterOffset = 0.0f;
constexpr int32_t kFilterHp1 = 0;
constexpr int32_t kFilterHp2 = 1;
constexpr float kHp1Limit = 1.5f;
constexpr float kHp2Limit = 0.2f;
// A wander phase count in ns.
constexpr float kNsPerCount = 0.21192762f;
// The pulse capture: the trace's bins per ns (360 over 488 ns), the
// capture's points per unit interval, the spare points each side for the
// alignment.
constexpr float kBinsPerNs = 0.73770493f;
constexpr float kPointsPerUi = 11.612904f;
constexpr int32_t kPulseMargin = 10;
// The termination at which the equaliser sees ten times the level: "MON".
constexpr int32_t kMonitor = 1;

// One alarm and the null end, per instance.
CAlarmResult* llCodeErrSupress[kSlots][2] = {};
CAlarmResult* ll2MFasErrSupress[kSlots][2] = {};
CAlarmResult* ll2MCrcErrSupress[kSlots][2] = {};
CAlarmResult* ll2MReiErrSupress[kSlots][2] = {};
CAlarmResult* llWanderSupress[kSlots][2] = {};
CAlarmResult* llWanderExtSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llCodeErrSupress[i][0] = pick(ppAlarmResultLos);
    ll2MFasErrSupress[i][0] = pick(ppAlarmResult2MLof);
    ll2MCrcErrSupress[i][0] = pick(ppAlarmResult2MLomf);
    ll2MReiErrSupress[i][0] = pick(ppAlarmResult2MRdi);
    llWanderSupress[i][0] = pick(ppAlarmResultLos);
    llWanderExtSupress[i][0] = pick(ppAlarmResultWanderExtClockSyncLoss);
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define SLOT_TABLE "engine/blocks/ecarrier/E1RxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE1RxEvaluations
#define SLOT_TEAR_DOWN TearDownE1RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void E1RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildE1RxEvaluations(count);
}

void E1RxEvaluationsDtor()
{
    TearDownE1RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

// Ds1RxEvaluationsCtor and Ds1RxEvaluationsDtor (Ds1RxEvaluations.def): the
// framing-bit, CRC-6, VF and timeslot evaluations stop with LOF; code
// errors, frequency, pulse, jitter and wander with the loss of signal,
// wander also with the loss of its external reference; the loopback
// emulation opens its loop with the loss of signal.
#include "engine/blocks/tcarrier/Ds1RxEvaluations.h"
#include "engine/blocks/generic/EqualiserEval.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds1EmulEval.h"
#include "engine/blocks/tcarrier/Ds1PulseEval.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxDrivers.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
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
#include "engine/measure/RateEval.h"
#include "engine/measure/SlipEval.h"
#include "engine/measure/WanderEval.h"

namespace {

// The line's bits and clock periods of a 100 ms tick, its clocks in a
// second; the framing bits of a tick: SF's 8000 a second, ESF's 2000 FPS
// bits a second.
constexpr float kBitsPerTick = 154400.0f;
constexpr uint32_t kClocksPerTick = 154400;
constexpr uint32_t kNominal = 1544000;
constexpr float kSfFramingBitsPerTick = 400.0f;
constexpr float kEsfFramingBitsPerTick = 200.0f;
// The level's ranging thresholds (counts) and the gain stages' factors.
constexpr uint16_t kRangeIn = 75;
constexpr uint16_t kRangeOut = 900;
constexpr float kAttenuator = 2.3f;
constexpr float kAmplifier = 4.8f;
// The jitter receiver's counts per unit interval, and each filter's value
// ("HP1LP", "HP2LP"), noise allowance on the main trigger and pass limit in UI.
constexpr float kCountsPerUi = 24832.0f;
constexpr int32_t kFilterHp1 = 0;
constexpr int32_t kFilterHp2 = 1;
constexpr float kHp1Offset = 0.012f;
constexpr float kHp1Limit = 5.0f;
constexpr float kHp2Offset = 0.013f;
constexpr float kHp2Limit = 0.1f;
CEnumParameter* const kNoFilter = nullptr;
// A wander phase count in ns: a DS1 unit interval / 3072.
constexpr float kNsPerCount = 0.21082956f;
// The pulse trace's bins per ns and the capture's samples per unit interval.
constexpr float kDs1BinsPerNs = 0.2933638f;
constexpr float kDs1SamplesPerUi = 11.937824f;
// Excessive zeros and ones density post no events.
CEventStartStop* const kNoEvent[kSlots] = {};

// One alarm and the null end, per instance.
CAlarmResult* llCodeErrSupress[kSlots][2] = {};
CAlarmResult* ll1M5FasErrSupress[kSlots][2] = {};
CAlarmResult* ll1M5CrcErrSupress[kSlots][2] = {};
CAlarmResult* llWanderSupress[kSlots][2] = {};
CAlarmResult* llWanderExtSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llCodeErrSupress[i][0] = pick(ppAlarmResultLos);
    ll1M5FasErrSupress[i][0] = pick(ppAlarmResult1M5Lof);
    ll1M5CrcErrSupress[i][0] = pick(ppAlarmResult1M5Lof);
    llWanderSupress[i][0] = pick(ppAlarmResultLos);
    llWanderExtSupress[i][0] = pick(ppAlarmResultWanderExtClockSyncLoss);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildDs1RxEvaluations
#define SLOT_TEAR_DOWN TearDownDs1RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
void Ds1RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildDs1RxEvaluations(count);
}

void Ds1RxEvaluationsDtor()
{
    TearDownDs1RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

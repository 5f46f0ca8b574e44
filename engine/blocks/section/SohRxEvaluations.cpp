// SohRxEvaluationsCtor and SohRxEvaluationsDtor (SohRxEvaluations.def).
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxEvaluations.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/section/ApsProtEval.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/SfpEval.h"
#include "engine/blocks/section/SohRx.h"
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

// The jitter bands: the filter's values ("HP1LP", "HP2LP") and each band's
// offset and pass limit in UI.
constexpr int32_t kFilterHp1 = 0;
constexpr int32_t kFilterHp2 = 1;
constexpr float kHp1Offset = 0.055f;
constexpr float kHp1Limit = 1.5f;
constexpr float kHp2Offset = 0.033f;
constexpr float kHp2Limit = 0.15f;

// The line rates in bit/s, and the counts of a second of each rate's
// frequency counter.
constexpr uint64_t kStm0Rate = 51840000;
constexpr uint64_t kStm1Rate = 155520000;
constexpr uint64_t kStm4Rate = 622080000;
constexpr uint64_t kStm16Rate = 2488320000u;
constexpr uint64_t kStm0Count = 6480000;
constexpr uint64_t kStm1oCount = 19440000;
constexpr uint64_t kStm1eCount = 38880000;
constexpr uint64_t kStm4Count = 38880000;
constexpr uint64_t kStm16Count = 155520000;

// One alarm and the null end, per instance.
CAlarmResult* llSdhCodeErrSupress[kSlots][2] = {};
CAlarmResult* llSdhFasErrSupress[kSlots][2] = {};
CAlarmResult* llSdhB1ErrSupress[kSlots][2] = {};
CAlarmResult* llSdhB2ErrSupress[kSlots][2] = {};
CAlarmResult* llSdhMsReiErrSupress[kSlots][2] = {};
CAlarmResult* llSdhFreqSupress[kSlots][2] = {};
CAlarmResult* llWanderSupress[kSlots][2] = {};
CAlarmResult* llWanderExtSupress[kSlots][2] = {};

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

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define SLOT_TABLE "engine/blocks/section/SohRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildSohRxEvaluations
#define SLOT_TEAR_DOWN TearDownSohRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void SohRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildSohRxEvaluations(count);
}

void SohRxEvaluationsDtor()
{
    TearDownSohRxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

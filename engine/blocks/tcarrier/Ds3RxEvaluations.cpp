// Ds3RxEvaluationsCtor and Ds3RxEvaluationsDtor (Ds3RxEvaluations.def):
// the frame, multiframe and parity errors stop with OOF, the far-end block
// errors with yellow and AIS; frequency, code errors, pulse, jitter and
// wander with the loss of signal, wander also with the loss of its external
// reference.
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/tcarrier/Ds3PulseEval.h"
#include "engine/blocks/tcarrier/Ds3PulseMask.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/JitterEval.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"
#include "engine/measure/WanderEval.h"

namespace {

// The clock counts of a second at 44.736 Mbit/s.
constexpr uint32_t kNominal = 44736000u;
// The jitter receiver's counts per unit interval, and each filter's value
// ("HP1LP", "HP2LP"), noise allowance and pass limit in UI.
constexpr float kCountsPerUi = 18432.0f;
constexpr int32_t kFilterHp1 = 0;
constexpr int32_t kFilterHp2 = 1;
constexpr float kHp1Offset = 0.052f;
constexpr float kHp1Limit = 5.0f;
constexpr float kHp2Offset = 0.053f;
constexpr float kHp2Limit = 0.1f;
CEnumParameter* const kNoFilter = nullptr;
// A wander phase count in ns.
constexpr float kNsPerCount = 0.159666866f;
// The pulse traces' bins per ns (422 over 22.35 ns) and the capture's
// samples per unit interval.
constexpr float kDs3BinsPerNs = 18.881432f;
constexpr float kDs3SamplesPerUi = 3.0214593f;
// The FEAC alarms post no events.
CEventStartStop* const kNoEvent[kSlots] = {};

// The alarms and the null end, per instance.
CAlarmResult* llCodeErrSupress[kSlots][2] = {};
CAlarmResult* ll45MLocalErrSupress[kSlots][2] = {};
CAlarmResult* ll45MFarErrSupress[kSlots][3] = {};
CAlarmResult* llWanderSupress[kSlots][2] = {};
CAlarmResult* llWanderExtSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llCodeErrSupress[i][0] = pick(ppAlarmResultLos);
    ll45MLocalErrSupress[i][0] = pick(ppAlarmResult45MOof);
    ll45MFarErrSupress[i][0] = pick(ppAlarmResult45MYell);
    ll45MFarErrSupress[i][1] = pick(ppAlarmResult45MAis);
    llWanderSupress[i][0] = pick(ppAlarmResultLos);
    llWanderExtSupress[i][0] = pick(ppAlarmResultWanderExtClockSyncLoss);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildDs3RxEvaluations
#define SLOT_TEAR_DOWN TearDownDs3RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
void Ds3RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildDs3RxEvaluations(count);
}

void Ds3RxEvaluationsDtor()
{
    TearDownDs3RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

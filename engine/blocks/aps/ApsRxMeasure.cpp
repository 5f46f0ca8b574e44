// ApsRxSamplesCtor and ApsRxEvaluationsCtor and their teardowns
// (ApsRxSamples.def, ApsRxEvaluations.def): the loss of signal faults the
// measurement.
#include "engine/blocks/aps/ApsEval.h"
#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsRxResults.h"
#include "engine/blocks/aps/ApsSample.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"

namespace {

// One fault list per slot: the first entry is set at build time, the second stays null and ends
// the list.
CAlarmResult* llApsSupress[kSlots][2] = {};

}  // namespace

#define SLOT_TABLE "engine/blocks/aps/ApsRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD ApsRxSamplesCtor
#define SLOT_TEAR_DOWN ApsRxSamplesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// These two functions get names of their own because ApsRxEvaluationsCtor and ApsRxEvaluationsDtor
// below wrap them to handle the fault lists.
#define SLOT_TABLE "engine/blocks/aps/ApsRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildApsRxEvaluations
#define SLOT_TEAR_DOWN TearDownApsRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void ApsRxEvaluationsCtor(int count)
{
    // Filled before the evaluations are built, and bounded by kSlots so that a larger count cannot
    // write past the array.
    for (int i = 0; i < count && i < kSlots; ++i)
        llApsSupress[i][0] = ppAlarmResultLos[i];
    BuildApsRxEvaluations(count);
}

void ApsRxEvaluationsDtor()
{
    // The evaluations go first, so the lists are cleared only once nothing built here can still
    // read them.
    TearDownApsRxEvaluations();
    for (auto& list : llApsSupress)
        list[0] = nullptr;
}

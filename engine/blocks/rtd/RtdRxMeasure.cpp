// RtdRxSamplesCtor and RtdRxEvaluationsCtor and their teardowns
// (RtdRxSamples.def, RtdRxEvaluations.def): the pattern loss faults both
// measurements.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/InjTxExecutables.h"
#include "engine/blocks/rtd/RtdCalEval.h"
#include "engine/blocks/rtd/RtdEval.h"
#include "engine/blocks/rtd/RtdRx.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/SampleManager.h"

namespace {

// One list of alarms per instance. Entry 0 receives the pattern loss alarm when the evaluations
// are built; entry 1 is not written here and stays null.
CAlarmResult* llRtdSupress[kSlots][2] = {};

}  // namespace

#define SLOT_TABLE "engine/blocks/rtd/RtdRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD RtdRxSamplesCtor
#define SLOT_TEAR_DOWN RtdRxSamplesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// This table's functions get names of their own, so that RtdRxEvaluationsCtor and
// RtdRxEvaluationsDtor below can fill and clear the alarm lists around them.
#define SLOT_TABLE "engine/blocks/rtd/RtdRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildRtdRxEvaluations
#define SLOT_TEAR_DOWN TearDownRtdRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void RtdRxEvaluationsCtor(int count)
{
    // The alarm pointers are copied, so the pattern loss results have to exist by now; the lists
    // are filled before any evaluation is built.
    for (int i = 0; i < count && i < kSlots; ++i)
        llRtdSupress[i][0] = ppAlarmResultLss[i];
    BuildRtdRxEvaluations(count);
}

void RtdRxEvaluationsDtor()
{
    // Reverse order of the build: the evaluations go first, then the alarm pointers are dropped.
    TearDownRtdRxEvaluations();
    for (auto& list : llRtdSupress)
        list[0] = nullptr;
}

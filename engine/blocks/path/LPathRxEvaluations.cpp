// LPathRxEvaluationsCtor and LPathRxEvaluationsDtor (LPathRxEvaluations.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/PointerEval.h"
#include "engine/blocks/section/TraceEval.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/ContValueEval.h"
#include "engine/measure/CountEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"

namespace {

// One alarm and the null end, per instance: everything of the tributary
// stops with TU-LOP (and so with TU-AIS, TU-LOM and AU-AIS above it),
// LP-REI with LP-RDI.
CAlarmResult* llSdhLpBipErrSupress[kSlots][2] = {};
CAlarmResult* llSdhLpReiErrSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    llSdhLpBipErrSupress[i][0] = clear ? nullptr : ppAlarmResultSdhTuLop[i];
    llSdhLpReiErrSupress[i][0] = clear ? nullptr : ppAlarmResultSdhLpRdi[i];
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define SLOT_TABLE "engine/blocks/path/LPathRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildLPathRxEvaluations
#define SLOT_TEAR_DOWN TearDownLPathRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void LPathRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildLPathRxEvaluations(count);
}

void LPathRxEvaluationsDtor()
{
    TearDownLPathRxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

// HPathRxEvaluationsCtor and HPathRxEvaluationsDtor (HPathRxEvaluations.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/PointerEval.h"
#include "engine/blocks/section/SohRxParams.h"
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

// One alarm and the null end, per instance: everything of the path stops
// with AU-AIS (and so with AU-LOP and MS-AIS above it), HP-REI with HP-RDI.
CAlarmResult* llSdhB3ErrSupress[kSlots][2] = {};
CAlarmResult* llSdhHpReiErrSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    llSdhB3ErrSupress[i][0] = clear ? nullptr : ppAlarmResultSdhAuAis[i];
    llSdhHpReiErrSupress[i][0] = clear ? nullptr : ppAlarmResultSdhHpRdi[i];
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define SLOT_TABLE "engine/blocks/path/HPathRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildHPathRxEvaluations
#define SLOT_TEAR_DOWN TearDownHPathRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void HPathRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildHPathRxEvaluations(count);
}

void HPathRxEvaluationsDtor()
{
    TearDownHPathRxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

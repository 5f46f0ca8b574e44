// SequenceEvaluationsCtor and SequenceEvaluationsDtor
// (SequenceEvaluations.def), with the errored-second alarm list.
#include "engine/blocks/sequence/SequenceEvaluations.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/sequence/Sequence.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// The pattern-loss alarm and the null end, per instance.
CAlarmResult* llEsSupress[kSlots][2] = {};

void FillList(int i, bool clear)
{
    llEsSupress[i][0] = clear ? nullptr : ppAlarmResultLss[i];
}

}  // namespace

#define SLOT_TABLE "engine/blocks/sequence/SequenceEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildSequenceEvaluations
#define SLOT_TEAR_DOWN TearDownSequenceEvaluations
#include "engine/blocks/kit/SlotTable.inc"

// The list is filled before the evaluation that holds it and emptied once
// it is gone.
void SequenceEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillList(i, false);
    BuildSequenceEvaluations(count);
}

void SequenceEvaluationsDtor()
{
    TearDownSequenceEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillList(i, true);
}

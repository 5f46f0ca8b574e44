// BertRxEvaluationsCtor and BertRxEvaluationsDtor (BertRxEvaluations.def):
// LSS now and over the test, and per analyser path the bit errors (now, and
// counted with their ratio over the test) and the block errors; the errors
// of a tick with LSS on or hidden are not counted.
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"

namespace {

CAlarmResult* llBitErrSupress[kSlots][2] = {};

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildBertRxEvaluations
#define SLOT_TEAR_DOWN TearDownBertRxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void BertRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        llBitErrSupress[i][0] = ppAlarmResultLss[i];
    BuildBertRxEvaluations(count);
}

void BertRxEvaluationsDtor()
{
    TearDownBertRxEvaluations();
    for (auto& list : llBitErrSupress)
        list[0] = nullptr;
}

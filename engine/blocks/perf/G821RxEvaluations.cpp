// G821RxEvaluationsCtor and G821RxEvaluationsDtor (G821RxEvaluations.def):
// a second with LSS is severe.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/G821Eval.h"
#include "engine/blocks/perf/G821Rx.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// Each slot's list is one entry longer than its single alarm, which leaves room for a null end.
CAlarmResult* llG821Supress[kSlots][2] = {};

}  // namespace

#define SLOT_TABLE "engine/blocks/perf/G821RxEvaluations.def"
#define SLOT_BUILD BuildG821RxEvaluations
#define SLOT_TEAR_DOWN TearDownG821RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void G821RxEvaluationsCtor(int count)
{
    // The lists are filled before the build, so that they are complete when the first evaluation
    // exists. The kSlots bound keeps the loop inside the arrays.
    for (int i = 0; i < count && i < kSlots; ++i)
        FillDefectList(llG821Supress[i], {ppAlarmResultLss[i]});
    BuildG821RxEvaluations(count);
}

void G821RxEvaluationsDtor()
{
    // The evaluations go first, so that none still holds a list while it is emptied.
    TearDownG821RxEvaluations();
    // Clears every slot, as the teardown is not told the count.
    for (auto& list : llG821Supress)
        ClearDefectLists(list);
}

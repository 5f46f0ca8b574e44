// E4RxEvaluationsCtor and E4RxEvaluationsDtor (ERxEvaluations.def, the E4
// column): the FAS errors stop with the LOF, the frequency with the loss of
// signal.
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/FrequencyEval.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"

namespace {

// One alarm and the null end, per instance.
CAlarmResult* ll140MFasErrSupress[kSlots][2] = {};
CAlarmResult* llCodeErrSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    ll140MFasErrSupress[i][0] = clear ? nullptr : ppAlarmResult140MLof[i];
    llCodeErrSupress[i][0] = clear ? nullptr : ppAlarmResultLos[i];
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define ERX(E4, E3, E2) E4
#define ERX_TABLE "engine/blocks/ecarrier/ERxEvaluations.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE4RxEvaluations
#define SLOT_TEAR_DOWN TearDownE4RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

void E4RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildE4RxEvaluations(count);
}

void E4RxEvaluationsDtor()
{
    TearDownE4RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

// E2RxEvaluationsCtor and E2RxEvaluationsDtor (ERxEvaluations.def, the E2
// column): the FAS errors stop with the LOF, frequency and code errors with
// the loss of signal.
#include "engine/blocks/ecarrier/E2Rx.h"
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
CAlarmResult* ll8MFasErrSupress[kSlots][2] = {};
CAlarmResult* llCodeErrSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    ll8MFasErrSupress[i][0] = clear ? nullptr : ppAlarmResult8MLof[i];
    llCodeErrSupress[i][0] = clear ? nullptr : ppAlarmResultLos[i];
}

}  // namespace

// The lists are filled before the evaluations that hold them and emptied
// once they are gone.
#define ERX(E4, E3, E2) E2
#define ERX_TABLE "engine/blocks/ecarrier/ERxEvaluations.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE2RxEvaluations
#define SLOT_TEAR_DOWN TearDownE2RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

void E2RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
    BuildE2RxEvaluations(count);
}

void E2RxEvaluationsDtor()
{
    TearDownE2RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

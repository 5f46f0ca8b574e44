// G828RxEvaluationsCtor and G828RxEvaluationsDtor (G828RxEvaluations.def),
// with the defect and exclusion lists of each path layer. The low-order
// path's defects include the high-order path's, which reach it through
// suppression anyway.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/G828Eval.h"
#include "engine/blocks/perf/G828Rx.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// The second dimension is the number of alarms plus one for a null end: the high-order near list
// holds three alarms in four places, the low-order one five in six. An alarm added below needs a
// wider array here.
CAlarmResult* llG828OosSupress[kSlots][2] = {};
CAlarmResult* llG828HpNearSupress[kSlots][4] = {};
CAlarmResult* llG828HpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llG828HpFarSupress[kSlots][2] = {};
CAlarmResult* llG828LpNearSupress[kSlots][6] = {};
CAlarmResult* llG828LpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llG828LpFarSupress[kSlots][2] = {};

// Completes the wiring of one source of instance i. Out-of-service, high-order and low-order
// sources share the instance's pass, results and allocation; they differ in enable, structure,
// lists and samples.
SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CBoolParameter* structure, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    SPerfEvalWiring w =
        PerfSourceWiring(enable, structure, nearDefects, farExclusions, farDefects, nearSample, farSample);
    w.pass = ppResultG828Pass[i];
    // Positional, in the same order as for G.826. The null in third place is where BE would stand;
    // leaving it out would shift BBE and all that follows by one place.
    w.nearResults = {ppResultG828NEs[i],
                     ppResultG828NSes[i],
                     nullptr,
                     ppResultG828NBbe[i],
                     ppResultG828NUas[i],
                     ppResultG828NEsr[i],
                     ppResultG828NSesr[i],
                     ppResultG828NBber[i],
                     ppResultG828NEfs[i],
                     nullptr};
    // The far side keeps the same order and the same gap for BE, so both initialisers must change
    // together.
    w.farResults = {ppResultG828FEs[i],
                    ppResultG828FSes[i],
                    nullptr,
                    ppResultG828FBbe[i],
                    ppResultG828FUas[i],
                    ppResultG828FEsr[i],
                    ppResultG828FSesr[i],
                    ppResultG828FBber[i],
                    ppResultG828FEfs[i],
                    nullptr};
    w.alloc = ppParamRxG828Alloc[i];
    return w;
}

// Positional as well: near count, near intensity, far count, far intensity. The far pair is passed
// for every source, as CG828Eval leaves it alone when there is no far side.
SG828PeriodResults Periods(int i)
{
    return {ppResultG828NSep[i], ppResultG828NSepi[i], ppResultG828FSep[i], ppResultG828FSepi[i]};
}

}  // namespace

// Expanded below Wiring and Periods, so that the rows can call them, and under internal names, so
// that the functions below can handle the lists around the build.
#define SLOT_TABLE "engine/blocks/perf/G828RxEvaluations.def"
#define SLOT_BUILD BuildG828RxEvaluations
#define SLOT_TEAR_DOWN TearDownG828RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void G828RxEvaluationsCtor(int count)
{
    // Fills the lists of all sources for each slot in use. The alarm results must already exist,
    // because their pointers are copied here.
    for (int i = 0; i < count && i < kSlots; ++i) {
        FillDefectList(llG828OosSupress[i], {ppAlarmResultLss[i]});
        FillDefectList(llG828HpNearSupress[i],
                       {ppAlarmResultSdhHpTim[i], ppAlarmResultSdhHpPlm[i], ppAlarmResultSdhHpUneq[i]});
        // Kept apart from the near list: under AU-AIS the path overhead is not received, and with
        // it the far end's report is lost.
        FillDefectList(llG828HpUnavailableSupress[i], {ppAlarmResultSdhAuAis[i]});
        FillDefectList(llG828HpFarSupress[i], {ppAlarmResultSdhHpRdi[i]});
        // Two alarms of the low-order path come first, then the same three as in the high-order
        // near list. A change to the high-order list has to be repeated here.
        FillDefectList(llG828LpNearSupress[i],
                       {ppAlarmResultSdhLpTim[i], ppAlarmResultSdhLpUneq[i], ppAlarmResultSdhHpTim[i],
                        ppAlarmResultSdhHpPlm[i], ppAlarmResultSdhHpUneq[i]});
        // The low-order counterpart of the AU-AIS list: without a valid TU pointer the path's
        // overhead cannot be located.
        FillDefectList(llG828LpUnavailableSupress[i], {ppAlarmResultSdhTuLop[i]});
        FillDefectList(llG828LpFarSupress[i], {ppAlarmResultSdhLpRdi[i]});
    }
    // Comes after the loop, so that each evaluation is created with its lists complete.
    BuildG828RxEvaluations(count);
}

void G828RxEvaluationsDtor()
{
    // Reverses the constructor: evaluations first, then the lists they were given.
    TearDownG828RxEvaluations();
    // Runs over all slots, as the count that was built is not known here; clearing a slot that was
    // never filled changes nothing.
    for (int i = 0; i < kSlots; ++i)
        ClearDefectLists(llG828OosSupress[i], llG828HpNearSupress[i], llG828HpUnavailableSupress[i],
                         llG828HpFarSupress[i], llG828LpNearSupress[i], llG828LpUnavailableSupress[i],
                         llG828LpFarSupress[i]);
}

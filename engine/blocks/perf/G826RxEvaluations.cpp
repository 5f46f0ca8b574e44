// G826RxEvaluationsCtor and G826RxEvaluationsDtor (G826RxEvaluations.def),
// with the defect and exclusion lists of each source.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/G826Eval.h"
#include "engine/blocks/perf/G826Rx.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// One list per source and slot, each one entry longer than its alarms to leave room for a null
// end. The 2 Mbit/s near list has three entries because it holds two alarms; adding an alarm to a
// list means widening its array too.
CAlarmResult* llG826OosSupress[kSlots][2] = {};
CAlarmResult* llG8262MNearSupress[kSlots][3] = {};
CAlarmResult* llG8262MFarSupress[kSlots][2] = {};
CAlarmResult* llG82634MNearSupress[kSlots][2] = {};
CAlarmResult* llG826140MNearSupress[kSlots][2] = {};

// Completes the wiring of one source of instance i. Every source of an instance gets the same
// pass, results and allocation; only the enable, the lists and the samples differ between them.
SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    // The null takes the place of the structure parameter, which G.828 passes here and G.826 does
    // not use.
    SPerfEvalWiring w =
        PerfSourceWiring(enable, nullptr, nearDefects, farExclusions, farDefects, nearSample, farSample);
    w.pass = ppResultG826Pass[i];
    // The initialiser is positional: ES, SES, BE, BBE, UAS, ESR, SESR, BBER, EFS. Two swapped
    // pointers of the same type would still compile and put counts into the wrong results.
    w.nearResults = {
        ppResultG826NEs[i],  ppResultG826NSes[i],  ppResultG826NBe[i],   ppResultG826NBbe[i], ppResultG826NUas[i],
        ppResultG826NEsr[i], ppResultG826NSesr[i], ppResultG826NBber[i], ppResultG826NEfs[i], nullptr};
    w.farResults = {
        ppResultG826FEs[i],  ppResultG826FSes[i],  ppResultG826FBe[i],   ppResultG826FBbe[i], ppResultG826FUas[i],
        ppResultG826FEsr[i], ppResultG826FSesr[i], ppResultG826FBber[i], ppResultG826FEfs[i], nullptr};
    w.alloc = ppParamRxG826Alloc[i];
    return w;
}

}  // namespace

#define SLOT_TABLE "engine/blocks/perf/G826RxEvaluations.def"
#define SLOT_BUILD BuildG826RxEvaluations
#define SLOT_TEAR_DOWN TearDownG826RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void G826RxEvaluationsCtor(int count)
{
    // All lists are filled for every slot in use, whichever source is chosen later, so a change of
    // source needs no refill.
    for (int i = 0; i < count && i < kSlots; ++i) {
        FillDefectList(llG826OosSupress[i], {ppAlarmResultLss[i]});
        FillDefectList(llG8262MNearSupress[i], {ppAlarmResult2MLof[i], ppAlarmResult2MLomf[i]});
        // RDI is the far end's own report of a defect, so it belongs to the far side's list.
        FillDefectList(llG8262MFarSupress[i], {ppAlarmResult2MRdi[i]});
        FillDefectList(llG82634MNearSupress[i], {ppAlarmResult34MLof[i]});
        FillDefectList(llG826140MNearSupress[i], {ppAlarmResult140MLof[i]});
    }
    // Built last, so that no evaluation exists before its lists are complete.
    BuildG826RxEvaluations(count);
}

void G826RxEvaluationsDtor()
{
    // The evaluations are destroyed before the lists they were given are cleared.
    TearDownG826RxEvaluations();
    for (int i = 0; i < kSlots; ++i)
        ClearDefectLists(llG826OosSupress[i], llG8262MNearSupress[i], llG8262MFarSupress[i], llG82634MNearSupress[i],
                         llG826140MNearSupress[i]);
}

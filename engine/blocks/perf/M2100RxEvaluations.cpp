// M2100RxEvaluationsCtor and M2100RxEvaluationsDtor (M2100RxEvaluations.def),
// with the defect and exclusion lists of each source.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/M2100Eval.h"
#include "engine/blocks/perf/M2100Rx.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// One element more than the alarms filled in below, leaving room for an end mark: three for the
// two 2 Mbit/s near alarms, two for each single alarm. The evaluations are wired with pointers to
// these arrays, so they have to outlive them.
CAlarmResult* llM2100OosSupress[kSlots][2] = {};
CAlarmResult* llM21002MNearSupress[kSlots][3] = {};
CAlarmResult* llM210034MNearSupress[kSlots][2] = {};
CAlarmResult* llM2100140MNearSupress[kSlots][2] = {};
CAlarmResult* llM21002MFarSupress[kSlots][2] = {};

// Builds the wiring of one source in slot i, which is used as an index unchecked. It goes together
// with Biso(i), which supplies the part specific to bringing into service.
SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    // The nullptr is the layer parameter: the PDH sources are wired with their enable parameter
    // alone.
    SPerfEvalWiring w =
        PerfSourceWiring(enable, nullptr, nearDefects, farExclusions, farDefects, nearSample, farSample);
    // Set by name, so the members M.2100 has no result for, such as the block error counts, stay
    // as PerfSourceWiring left them.
    w.nearResults.es = ppResultM2100NEs[i];
    w.nearResults.ses = ppResultM2100NSes[i];
    w.nearResults.uas = ppResultM2100NUas[i];
    w.nearResults.esr = ppResultM2100NEsr[i];
    w.nearResults.sesr = ppResultM2100NSesr[i];
    w.nearResults.efs = ppResultM2100NEfs[i];
    // Filled in for every source, although only the 2 Mbit/s CRC-4 has a far end.
    w.farResults.es = ppResultM2100FEs[i];
    w.farResults.ses = ppResultM2100FSes[i];
    w.farResults.uas = ppResultM2100FUas[i];
    w.farResults.esr = ppResultM2100FEsr[i];
    w.farResults.sesr = ppResultM2100FSesr[i];
    w.farResults.efs = ppResultM2100FEfs[i];
    // Required here: CBisoEval takes its allocation parameter from this member and reads it at
    // each start without a null test.
    w.alloc = ppParamRxM2100Alloc[i];
    return w;
}

// The period results of both sides are left at their defaults. The three pointers set here are all
// used by CBisoEval without a null test, so their slots must be built before the evaluations.
SBisoWiring Biso(int i)
{
    SBisoWiring b;
    b.verdict = ppResultM2100Verdict[i];
    b.multiplier = ppParamRxM2100BisoMulti[i];
    b.runTime = ppRunTime[i];
    return b;
}

}  // namespace

// Placed below the two helpers and the lists so that the rows can use them. The generated
// functions are not the block's steps themselves but are called by the two functions below.
#define SLOT_TABLE "engine/blocks/perf/M2100RxEvaluations.def"
#define SLOT_BUILD BuildM2100RxEvaluations
#define SLOT_TEAR_DOWN TearDownM2100RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void M2100RxEvaluationsCtor(int count)
{
    // Stops at the smaller of count and kSlots, so the lists are not indexed past their end.
    for (int i = 0; i < count && i < kSlots; ++i) {
        FillDefectList(llM2100OosSupress[i], {ppAlarmResultLss[i]});
        // Either alarm marks the near end as defective: loss of frame or loss of multiframe.
        FillDefectList(llM21002MNearSupress[i], {ppAlarmResult2MLof[i], ppAlarmResult2MLomf[i]});
        FillDefectList(llM210034MNearSupress[i], {ppAlarmResult34MLof[i]});
        FillDefectList(llM2100140MNearSupress[i], {ppAlarmResult140MLof[i]});
        // The remote indication comes from the other end, so it serves the far side's list.
        FillDefectList(llM21002MFarSupress[i], {ppAlarmResult2MRdi[i]});
    }
    // Last, so that no evaluation is built on a list that is still empty.
    BuildM2100RxEvaluations(count);
}

void M2100RxEvaluationsDtor()
{
    // Evaluations before lists, since they hold pointers into them.
    TearDownM2100RxEvaluations();
    // Runs over all slots because the count given to the constructor is not kept.
    for (int i = 0; i < kSlots; ++i)
        ClearDefectLists(llM2100OosSupress[i], llM21002MNearSupress[i], llM210034MNearSupress[i],
                         llM2100140MNearSupress[i], llM21002MFarSupress[i]);
}

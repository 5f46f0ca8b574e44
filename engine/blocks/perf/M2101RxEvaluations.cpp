// M2101RxEvaluationsCtor and M2101RxEvaluationsDtor (M2101RxEvaluations.def),
// with the defect and exclusion lists of each layer.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/M2101Eval.h"
#include "engine/blocks/perf/M2101Rx.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// Each list has one place more than the alarms put into it, for the null that ends it.
// FillDefectList silently drops what does not fit, so a further alarm needs a longer array here.
// The arrays are static because a side keeps the pointer it is given and goes through the list
// again while a test runs.
CAlarmResult* llM2101OosSupress[kSlots][2] = {};
CAlarmResult* llM2101HpNearSupress[kSlots][4] = {};
CAlarmResult* llM2101HpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llM2101HpFarSupress[kSlots][2] = {};
CAlarmResult* llM2101LpNearSupress[kSlots][6] = {};
CAlarmResult* llM2101LpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llM2101LpFarSupress[kSlots][2] = {};
CAlarmResult* llM2101B2NearSupress[kSlots][3] = {};
CAlarmResult* llM2101B2UnavailableSupress[kSlots][2] = {};
CAlarmResult* llM2101B2FarSupress[kSlots][2] = {};

// Adds the slot's near and far results to the common source wiring. The pass member keeps its null
// default, so CPerfEval writes no pass result for M.2101; the outcome goes to the verdict wired in
// Biso.
SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CBoolParameter* layer, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    SPerfEvalWiring w = PerfSourceWiring(enable, layer, nearDefects, farExclusions, farDefects, nearSample, farSample);
    w.nearResults.es = ppResultM2101NEs[i];
    w.nearResults.ses = ppResultM2101NSes[i];
    w.nearResults.bbe = ppResultM2101NBbe[i];
    w.nearResults.uas = ppResultM2101NUas[i];
    w.nearResults.esr = ppResultM2101NEsr[i];
    w.nearResults.sesr = ppResultM2101NSesr[i];
    w.nearResults.bber = ppResultM2101NBber[i];
    w.nearResults.efs = ppResultM2101NEfs[i];
    w.farResults.es = ppResultM2101FEs[i];
    w.farResults.ses = ppResultM2101FSes[i];
    w.farResults.bbe = ppResultM2101FBbe[i];
    w.farResults.uas = ppResultM2101FUas[i];
    w.farResults.esr = ppResultM2101FEsr[i];
    w.farResults.sesr = ppResultM2101FSesr[i];
    w.farResults.bber = ppResultM2101FBber[i];
    w.farResults.efs = ppResultM2101FEfs[i];
    // CPerfEval::onStart reads the allocation without a null test, so it has to be wired here.
    w.alloc = ppParamRxM2101Alloc[i];
    return w;
}

// The bringing-into-service part of slot i. Multiplier and run time feed the limits, while the
// verdict and the period results are written. In each pair the period count stands before its
// ratio.
SBisoWiring Biso(int i)
{
    SBisoWiring b;
    b.verdict = ppResultM2101Verdict[i];
    b.multiplier = ppParamRxM2101BisoMulti[i];
    b.runTime = ppRunTime[i];
    b.nearPeriods = {ppResultM2101NSep[i], ppResultM2101NSepi[i]};
    b.farPeriods = {ppResultM2101FSep[i], ppResultM2101FSepi[i]};
    return b;
}

}  // namespace

// Expanded below the lists, Wiring and Biso so that the rows can use them. The two functions named
// here are called from the constructor and destructor functions below.
#define SLOT_TABLE "engine/blocks/perf/M2101RxEvaluations.def"
#define SLOT_BUILD BuildM2101RxEvaluations
#define SLOT_TEAR_DOWN TearDownM2101RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void M2101RxEvaluationsCtor(int count)
{
    // The arrays have kSlots places, so a larger count must not run past them.
    for (int i = 0; i < count && i < kSlots; ++i) {
        FillDefectList(llM2101OosSupress[i], {ppAlarmResultLss[i]});
        FillDefectList(llM2101HpNearSupress[i],
                       {ppAlarmResultSdhHpTim[i], ppAlarmResultSdhHpPlm[i], ppAlarmResultSdhHpUneq[i]});
        FillDefectList(llM2101HpUnavailableSupress[i], {ppAlarmResultSdhAuAis[i]});
        FillDefectList(llM2101HpFarSupress[i], {ppAlarmResultSdhHpRdi[i]});
        // A lower-order path travels inside a higher-order one, so the higher-order TIM, PLM and
        // UNEQ alarms belong to its near list too: five alarms and the null fill the six places.
        FillDefectList(llM2101LpNearSupress[i],
                       {ppAlarmResultSdhLpTim[i], ppAlarmResultSdhLpUneq[i], ppAlarmResultSdhHpTim[i],
                        ppAlarmResultSdhHpPlm[i], ppAlarmResultSdhHpUneq[i]});
        FillDefectList(llM2101LpUnavailableSupress[i], {ppAlarmResultSdhTuLop[i]});
        FillDefectList(llM2101LpFarSupress[i], {ppAlarmResultSdhLpRdi[i]});
        // MS-AIS stands in the near list and, on the next line, in the unavailable list as well; a
        // change to one does not reach the other.
        FillDefectList(llM2101B2NearSupress[i], {ppAlarmResultSdhMsAis[i], ppAlarmResultSdhRsTim[i]});
        FillDefectList(llM2101B2UnavailableSupress[i], {ppAlarmResultSdhMsAis[i]});
        FillDefectList(llM2101B2FarSupress[i], {ppAlarmResultSdhMsRdi[i]});
    }
    // Comes after the loop so that the evaluations are built over finished lists.
    BuildM2101RxEvaluations(count);
}

void M2101RxEvaluationsDtor()
{
    // The evaluations go first, since their sides point into the lists that are emptied next.
    TearDownM2101RxEvaluations();
    // No count is passed in, so every slot is cleared; one that was never filled just gets its
    // nulls again.
    for (int i = 0; i < kSlots; ++i)
        ClearDefectLists(llM2101OosSupress[i], llM2101HpNearSupress[i], llM2101HpUnavailableSupress[i],
                         llM2101HpFarSupress[i], llM2101LpNearSupress[i], llM2101LpUnavailableSupress[i],
                         llM2101LpFarSupress[i], llM2101B2NearSupress[i], llM2101B2UnavailableSupress[i],
                         llM2101B2FarSupress[i]);
}

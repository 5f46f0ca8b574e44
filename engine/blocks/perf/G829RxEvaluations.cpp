// G829RxEvaluationsCtor and G829RxEvaluationsDtor (G829RxEvaluations.def),
// with the defect and exclusion lists of each section layer.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/G829Eval.h"
#include "engine/blocks/perf/G829Rx.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/PerfDefectLists.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

// Each list is one element longer than the number of alarms put into it below, which leaves room
// for an end mark. A further alarm in a list needs a larger dimension too. The lists have static
// storage because the evaluations are wired with pointers to them, not with copies.
CAlarmResult* llG829OosSupress[kSlots][2] = {};
CAlarmResult* llG829B2NearSupress[kSlots][3] = {};
CAlarmResult* llG829B2UnavailableSupress[kSlots][2] = {};
CAlarmResult* llG829B2FarSupress[kSlots][2] = {};
CAlarmResult* llG829B1NearSupress[kSlots][3] = {};

// Completes the common source wiring with the G.829 results of slot i, which must be below the
// number of slots as it is not checked here. The far results are filled in for a source without a
// far end as well.
SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CBoolParameter* layer, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    SPerfEvalWiring w = PerfSourceWiring(enable, layer, nearDefects, farExclusions, farDefects, nearSample, farSample);
    // The values go in by position. The two nullptrs hold the places of results G.829 does not
    // have; dropping one would shift the later results into the wrong members.
    w.nearResults = {ppResultG829NEs[i],
                     ppResultG829NSes[i],
                     nullptr,
                     ppResultG829NBbe[i],
                     ppResultG829NUas[i],
                     ppResultG829NEsr[i],
                     ppResultG829NSesr[i],
                     ppResultG829NBber[i],
                     ppResultG829NEfs[i],
                     nullptr};
    w.farResults = {ppResultG829FEs[i],
                    ppResultG829FSes[i],
                    nullptr,
                    ppResultG829FBbe[i],
                    ppResultG829FUas[i],
                    ppResultG829FEsr[i],
                    ppResultG829FSesr[i],
                    ppResultG829FBber[i],
                    ppResultG829FEfs[i],
                    nullptr};
    return w;
}

}  // namespace

// The build function gets a name of its own because G829RxEvaluationsCtor, below, wraps it to fill
// the lists first. The table comes after Wiring and the lists so that its rows can name them.
#define SLOT_TABLE "engine/blocks/perf/G829RxEvaluations.def"
#define SLOT_BUILD BuildG829RxEvaluations
#define SLOT_TEAR_DOWN TearDownG829RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The alarm results are read here, so they have to be built before this step runs.
void G829RxEvaluationsCtor(int count)
{
    // Bounded by both count and the array size: a count of 0 fills nothing, and a count above
    // kSlots stops at the last slot.
    for (int i = 0; i < count && i < kSlots; ++i) {
        FillDefectList(llG829OosSupress[i], {ppAlarmResultLss[i]});
        FillDefectList(llG829B2NearSupress[i], {ppAlarmResultSdhMsAis[i], ppAlarmResultSdhRsTim[i]});
        // Shorter than the near list above: RS-TIM counts against the near end but is left out
        // here.
        FillDefectList(llG829B2UnavailableSupress[i], {ppAlarmResultSdhMsAis[i]});
        // MS-RDI is sent back by the far end, so it reports a defect seen there and not on the
        // received signal.
        FillDefectList(llG829B2FarSupress[i], {ppAlarmResultSdhMsRdi[i]});
        FillDefectList(llG829B1NearSupress[i], {ppAlarmResultSdhLof[i], ppAlarmResultSdhRsTim[i]});
    }
    // Comes after the loop so that the evaluations are wired to lists already filled.
    BuildG829RxEvaluations(count);
}

void G829RxEvaluationsDtor()
{
    // The reverse of the build: the evaluations go first, while the lists they point to are still
    // filled.
    TearDownG829RxEvaluations();
    // No count is passed to a teardown, so all slots are cleared, including those that were not
    // filled.
    for (int i = 0; i < kSlots; ++i)
        ClearDefectLists(llG829OosSupress[i], llG829B2NearSupress[i], llG829B2UnavailableSupress[i],
                         llG829B2FarSupress[i], llG829B1NearSupress[i]);
}

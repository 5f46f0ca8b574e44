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
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

CAlarmResult* llG829OosSupress[kSlots][2] = {};
CAlarmResult* llG829B2NearSupress[kSlots][3] = {};
CAlarmResult* llG829B2UnavailableSupress[kSlots][2] = {};
CAlarmResult* llG829B2FarSupress[kSlots][2] = {};
CAlarmResult* llG829B1NearSupress[kSlots][3] = {};

SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CBoolParameter* layer, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    SPerfEvalWiring w;
    w.nearDefects = nearDefects;
    w.farExclusions = farExclusions;
    w.farDefects = farDefects;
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
    w.nearSample = nearSample;
    w.farSample = farSample;
    w.enable = enable;
    w.secondEnable = layer;
    return w;
}

}  // namespace

#define SLOT_TABLE "engine/blocks/perf/G829RxEvaluations.def"
#define SLOT_BUILD BuildG829RxEvaluations
#define SLOT_TEAR_DOWN TearDownG829RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void G829RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i) {
        llG829OosSupress[i][0] = ppAlarmResultLss[i];
        llG829B2NearSupress[i][0] = ppAlarmResultSdhMsAis[i];
        llG829B2NearSupress[i][1] = ppAlarmResultSdhRsTim[i];
        llG829B2UnavailableSupress[i][0] = ppAlarmResultSdhMsAis[i];
        llG829B2FarSupress[i][0] = ppAlarmResultSdhMsRdi[i];
        llG829B1NearSupress[i][0] = ppAlarmResultSdhLof[i];
        llG829B1NearSupress[i][1] = ppAlarmResultSdhRsTim[i];
    }
    BuildG829RxEvaluations(count);
}

void G829RxEvaluationsDtor()
{
    TearDownG829RxEvaluations();
    for (int i = 0; i < kSlots; ++i) {
        for (auto* list : {llG829OosSupress[i], llG829B2UnavailableSupress[i], llG829B2FarSupress[i]})
            list[0] = nullptr;
        llG829B2NearSupress[i][0] = llG829B2NearSupress[i][1] = nullptr;
        llG829B1NearSupress[i][0] = llG829B1NearSupress[i][1] = nullptr;
    }
}

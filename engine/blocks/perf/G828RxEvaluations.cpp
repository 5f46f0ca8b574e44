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
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

CAlarmResult* llG828OosSupress[kSlots][2] = {};
CAlarmResult* llG828HpNearSupress[kSlots][4] = {};
CAlarmResult* llG828HpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llG828HpFarSupress[kSlots][2] = {};
CAlarmResult* llG828LpNearSupress[kSlots][6] = {};
CAlarmResult* llG828LpUnavailableSupress[kSlots][2] = {};
CAlarmResult* llG828LpFarSupress[kSlots][2] = {};

SPerfEvalWiring Wiring(int i, CBoolParameter* enable, CBoolParameter* structure, CAlarmResult* const* nearDefects,
                       CAlarmResult* const* farExclusions, CAlarmResult* const* farDefects, CCountSample* nearSample,
                       CCountSample* farSample)
{
    SPerfEvalWiring w;
    w.nearDefects = nearDefects;
    w.farExclusions = farExclusions;
    w.farDefects = farDefects;
    w.pass = ppResultG828Pass[i];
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
    w.nearSample = nearSample;
    w.farSample = farSample;
    w.enable = enable;
    w.secondEnable = structure;
    return w;
}

SG828PeriodResults Periods(int i)
{
    return {ppResultG828NSep[i], ppResultG828NSepi[i], ppResultG828FSep[i], ppResultG828FSepi[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/perf/G828RxEvaluations.def"
#define SLOT_BUILD BuildG828RxEvaluations
#define SLOT_TEAR_DOWN TearDownG828RxEvaluations
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void G828RxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i) {
        llG828OosSupress[i][0] = ppAlarmResultLss[i];
        llG828HpNearSupress[i][0] = ppAlarmResultSdhHpTim[i];
        llG828HpNearSupress[i][1] = ppAlarmResultSdhHpPlm[i];
        llG828HpNearSupress[i][2] = ppAlarmResultSdhHpUneq[i];
        llG828HpUnavailableSupress[i][0] = ppAlarmResultSdhAuAis[i];
        llG828HpFarSupress[i][0] = ppAlarmResultSdhHpRdi[i];
        llG828LpNearSupress[i][0] = ppAlarmResultSdhLpTim[i];
        llG828LpNearSupress[i][1] = ppAlarmResultSdhLpUneq[i];
        llG828LpNearSupress[i][2] = ppAlarmResultSdhHpTim[i];
        llG828LpNearSupress[i][3] = ppAlarmResultSdhHpPlm[i];
        llG828LpNearSupress[i][4] = ppAlarmResultSdhHpUneq[i];
        llG828LpUnavailableSupress[i][0] = ppAlarmResultSdhTuLop[i];
        llG828LpFarSupress[i][0] = ppAlarmResultSdhLpRdi[i];
    }
    BuildG828RxEvaluations(count);
}

void G828RxEvaluationsDtor()
{
    TearDownG828RxEvaluations();
    for (int i = 0; i < kSlots; ++i) {
        for (auto* list : {llG828OosSupress[i], llG828HpUnavailableSupress[i], llG828HpFarSupress[i],
                           llG828LpUnavailableSupress[i], llG828LpFarSupress[i]})
            list[0] = nullptr;
        for (CAlarmResult*& alarm : llG828HpNearSupress[i])
            alarm = nullptr;
        for (CAlarmResult*& alarm : llG828LpNearSupress[i])
            alarm = nullptr;
    }
}

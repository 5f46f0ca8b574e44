// BertRxAlarmsCtor and BertRxAlarmsDtor (BertRxAlarms.def): the LSS alarm
// with the lists of the layers that hide it, out of service (every alarm of
// the carrying structure) and for each overhead channel's layer in service.
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The lists with their null ends, per instance.
constexpr int kOutOfService = 26;
CAlarmResult* llLssSupress[kSlots][kOutOfService + 1] = {};
CAlarmResult* llLssRsSupress[kSlots][2] = {};
CAlarmResult* llLssMsSupress[kSlots][2] = {};
CAlarmResult* llLssHpSupress[kSlots][2] = {};
CAlarmResult* llLssLpSupress[kSlots][3] = {};

void FillLists(int i, bool clear)
{
    CAlarmResult* const outOfService[kOutOfService] = {
        ppAlarmResultLos[i],       ppAlarmResult2MAis[i],    ppAlarmResult2MLof[i],    ppAlarmResult2MLomf[i],
        ppAlarmResult140MAis[i],   ppAlarmResult140MLof[i],  ppAlarmResult34MAis[i],   ppAlarmResult34MLof[i],
        ppAlarmResult8MAis[i],     ppAlarmResult8MLof[i],    ppAlarmResult1M5Ais[i],   ppAlarmResult1M5Lof[i],
        ppAlarmResult1M5YellSf[i], ppAlarmResult45MAis[i],   ppAlarmResult45MOof[i],   ppAlarmResult45MIdle[i],
        ppAlarmResultSdhHpUneq[i], ppAlarmResultSdhHpPlm[i], ppAlarmResultSdhHpTim[i], ppAlarmResultSdhLpUneq[i],
        ppAlarmResultSdhLpPlm[i],  ppAlarmResultSdhLpTim[i], ppAlarmResultOpuPlm[i],   ppAlarmResultOduAis[i],
        ppAlarmResultOduLck[i],    ppAlarmResultOduOci[i]};
    for (int k = 0; k < kOutOfService; ++k)
        llLssSupress[i][k] = clear ? nullptr : outOfService[k];
    llLssRsSupress[i][0] = clear ? nullptr : ppAlarmResultSdhOof[i];
    llLssMsSupress[i][0] = clear ? nullptr : ppAlarmResultSdhMsAis[i];
    llLssHpSupress[i][0] = clear ? nullptr : ppAlarmResultSdhAuAis[i];
    llLssLpSupress[i][0] = clear ? nullptr : ppAlarmResultSdhTuAis[i];
    llLssLpSupress[i][1] = clear ? nullptr : ppAlarmResultSdhTuLop[i];
}

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildBertRxAlarms
#define SLOT_TEAR_DOWN TearDownBertRxAlarms
#include "engine/blocks/kit/SlotTable.inc"

// The alarm holds the lists, which are filled once it exists (the alarms
// of the carrying layers all do by then).
void BertRxAlarmsCtor(int count)
{
    BuildBertRxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

void BertRxAlarmsDtor()
{
    TearDownBertRxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

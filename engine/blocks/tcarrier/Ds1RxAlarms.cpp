// Ds1RxAlarmsCtor and Ds1RxAlarmsDtor (Ds1RxAlarms.def): the DS1 alarms with
// the lists that suppress them: AIS by the loss of signal, the DS3's AIS,
// OOF and idle and the low-order path's TU-AIS and TU-LOP; LOF by the loss
// of signal, the DS3 alarms and AIS (so all ones shows AIS, not LOF);
// yellow by LOF; excessive zeros, B8ZS and ones density by the loss of
// signal.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1AlarmEvals.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance.
CAlarmResult* ll1M5AisSupress[kSlots][7] = {};
CAlarmResult* llLofSupress[kSlots][6] = {};
CAlarmResult* ll1M5YellSupress[kSlots][2] = {};
CAlarmResult* ll1M5Excess0sSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    ll1M5AisSupress[i][0] = pick(ppAlarmResultLos);
    ll1M5AisSupress[i][1] = pick(ppAlarmResult45MAis);
    ll1M5AisSupress[i][2] = pick(ppAlarmResult45MOof);
    ll1M5AisSupress[i][3] = pick(ppAlarmResult45MIdle);
    ll1M5AisSupress[i][4] = pick(ppAlarmResultSdhTuAis);
    ll1M5AisSupress[i][5] = pick(ppAlarmResultSdhTuLop);
    llLofSupress[i][0] = pick(ppAlarmResultLos);
    llLofSupress[i][1] = pick(ppAlarmResult45MAis);
    llLofSupress[i][2] = pick(ppAlarmResult45MOof);
    llLofSupress[i][3] = pick(ppAlarmResult45MIdle);
    llLofSupress[i][4] = pick(ppAlarmResult1M5Ais);
    ll1M5YellSupress[i][0] = pick(ppAlarmResult1M5Lof);
    ll1M5Excess0sSupress[i][0] = pick(ppAlarmResultLos);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildDs1RxAlarms
#define SLOT_TEAR_DOWN TearDownDs1RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void Ds1RxAlarmsCtor(int count)
{
    BuildDs1RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void Ds1RxAlarmsDtor()
{
    TearDownDs1RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

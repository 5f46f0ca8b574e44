// Ds2RxAlarmsCtor and Ds2RxAlarmsDtor (Ds2RxAlarms.def): the DS2 alarms with
// the lists that suppress them: LOF by the loss of signal, the SDH path
// alarms and the DS3 AIS; OOF by LOF; AIS by the loss of signal and OOF;
// idle and yellow by OOF.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds2OofAlarmEval.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance.
CAlarmResult* llLofSupress[kSlots][6] = {};
CAlarmResult* ll6MOofSupress[kSlots][2] = {};
CAlarmResult* ll6MAisSupress[kSlots][3] = {};
CAlarmResult* llIdleSupress[kSlots][2] = {};
CAlarmResult* ll6MYellSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llLofSupress[i][0] = pick(ppAlarmResultLos);
    llLofSupress[i][1] = pick(ppAlarmResultSdhAuAis);
    llLofSupress[i][2] = pick(ppAlarmResultSdhTuAis);
    llLofSupress[i][3] = pick(ppAlarmResultSdhTuLop);
    llLofSupress[i][4] = pick(ppAlarmResult45MAis);
    ll6MOofSupress[i][0] = pick(ppAlarmResult6MLof);
    ll6MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll6MAisSupress[i][1] = pick(ppAlarmResult6MOof);
    llIdleSupress[i][0] = pick(ppAlarmResult6MOof);
    ll6MYellSupress[i][0] = pick(ppAlarmResult6MOof);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildDs2RxAlarms
#define SLOT_TEAR_DOWN TearDownDs2RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void Ds2RxAlarmsCtor(int count)
{
    BuildDs2RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void Ds2RxAlarmsDtor()
{
    TearDownDs2RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

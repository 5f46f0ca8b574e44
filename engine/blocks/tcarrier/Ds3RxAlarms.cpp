// Ds3RxAlarmsCtor and Ds3RxAlarmsDtor (Ds3RxAlarms.def): the DS3 alarms with
// the lists that suppress them: LOF (and STS-1) by the loss of signal and
// the SDH path alarms, OOF by LOF, AIS by the loss of signal and OOF, idle,
// yellow and the FEAC alarms by OOF.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds3OofAlarmEval.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance.
CAlarmResult* llLofSupress[kSlots][5] = {};
CAlarmResult* llOofSupress[kSlots][2] = {};
CAlarmResult* ll45MAisSupress[kSlots][3] = {};
CAlarmResult* llIdleSupress[kSlots][2] = {};
CAlarmResult* ll45MYellSupress[kSlots][2] = {};
CAlarmResult* ll45MFeacSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llLofSupress[i][0] = pick(ppAlarmResultLos);
    llLofSupress[i][1] = pick(ppAlarmResultSdhAuAis);
    llLofSupress[i][2] = pick(ppAlarmResultSdhTuAis);
    llLofSupress[i][3] = pick(ppAlarmResultSdhTuLop);
    llOofSupress[i][0] = pick(ppAlarmResult45MLof);
    ll45MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll45MAisSupress[i][1] = pick(ppAlarmResult45MOof);
    llIdleSupress[i][0] = pick(ppAlarmResult45MOof);
    ll45MYellSupress[i][0] = pick(ppAlarmResult45MOof);
    ll45MFeacSupress[i][0] = pick(ppAlarmResult45MOof);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildDs3RxAlarms
#define SLOT_TEAR_DOWN TearDownDs3RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void Ds3RxAlarmsCtor(int count)
{
    BuildDs3RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void Ds3RxAlarmsDtor()
{
    TearDownDs3RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

// E1RxAlarmsCtor and E1RxAlarmsDtor (E1RxAlarms.def): the 2 Mbit/s alarms
// with the lists that suppress them: AIS by the loss of signal, the 34 and
// 8 Mbit/s LOF and the low-order path alarms; LOF by AIS; LOMF and RDI by
// LOF.
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance.
CAlarmResult* ll2MAisSupress[kSlots][6] = {};
CAlarmResult* llLofSupress[kSlots][2] = {};
CAlarmResult* ll2MRdiSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    ll2MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll2MAisSupress[i][1] = pick(ppAlarmResult34MLof);
    ll2MAisSupress[i][2] = pick(ppAlarmResult8MLof);
    ll2MAisSupress[i][3] = pick(ppAlarmResultSdhTuAis);
    ll2MAisSupress[i][4] = pick(ppAlarmResultSdhTuLop);
    llLofSupress[i][0] = pick(ppAlarmResult2MAis);
    ll2MRdiSupress[i][0] = pick(ppAlarmResult2MLof);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE1RxAlarms
#define SLOT_TEAR_DOWN TearDownE1RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void E1RxAlarmsCtor(int count)
{
    BuildE1RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void E1RxAlarmsDtor()
{
    TearDownE1RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

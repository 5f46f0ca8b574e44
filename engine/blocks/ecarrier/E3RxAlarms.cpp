// E3RxAlarmsCtor and E3RxAlarmsDtor (ERxAlarms.def, the E3 column): the 34
// Mbit/s alarms with the lists that suppress them: AIS by the loss of signal
// and the SDH path alarms, LOF also by AIS and by the 140 Mbit/s LOF, RDI by
// LOF.
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance.
CAlarmResult* ll34MAisSupress[kSlots][5] = {};
CAlarmResult* ll34MLofSupress[kSlots][7] = {};
CAlarmResult* ll34MRdiSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    ll34MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll34MAisSupress[i][1] = pick(ppAlarmResultSdhAuAis);
    ll34MAisSupress[i][2] = pick(ppAlarmResultSdhTuAis);
    ll34MAisSupress[i][3] = pick(ppAlarmResultSdhTuLop);
    ll34MLofSupress[i][0] = pick(ppAlarmResultLos);
    ll34MLofSupress[i][1] = pick(ppAlarmResult34MAis);
    ll34MLofSupress[i][2] = pick(ppAlarmResultSdhAuAis);
    ll34MLofSupress[i][3] = pick(ppAlarmResultSdhTuAis);
    ll34MLofSupress[i][4] = pick(ppAlarmResultSdhTuLop);
    ll34MLofSupress[i][5] = pick(ppAlarmResult140MLof);
    ll34MRdiSupress[i][0] = pick(ppAlarmResult34MLof);
}

}  // namespace

#define ERX(E4, E3, E2) E3
#define ERX_TABLE "engine/blocks/ecarrier/ERxAlarms.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE3RxAlarms
#define SLOT_TEAR_DOWN TearDownE3RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void E3RxAlarmsCtor(int count)
{
    BuildE3RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void E3RxAlarmsDtor()
{
    TearDownE3RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

// E2RxAlarmsCtor and E2RxAlarmsDtor (ERxAlarms.def, the E2 column): the 8
// Mbit/s alarms with the lists that suppress them: AIS and LOF by the loss
// of signal, the SDH path alarms and the 34 Mbit/s LOF (not the 140 Mbit/s
// one), LOF also by AIS, RDI by LOF.
#include "engine/blocks/ecarrier/E2Rx.h"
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
CAlarmResult* ll8MAisSupress[kSlots][6] = {};
CAlarmResult* ll8MLofSupress[kSlots][7] = {};
CAlarmResult* ll8MRdiSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    ll8MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll8MAisSupress[i][1] = pick(ppAlarmResultSdhAuAis);
    ll8MAisSupress[i][2] = pick(ppAlarmResultSdhTuAis);
    ll8MAisSupress[i][3] = pick(ppAlarmResultSdhTuLop);
    ll8MAisSupress[i][4] = pick(ppAlarmResult34MLof);
    ll8MLofSupress[i][0] = pick(ppAlarmResultLos);
    ll8MLofSupress[i][1] = pick(ppAlarmResult8MAis);
    ll8MLofSupress[i][2] = pick(ppAlarmResultSdhAuAis);
    ll8MLofSupress[i][3] = pick(ppAlarmResultSdhTuAis);
    ll8MLofSupress[i][4] = pick(ppAlarmResultSdhTuLop);
    ll8MLofSupress[i][5] = pick(ppAlarmResult34MLof);
    ll8MRdiSupress[i][0] = pick(ppAlarmResult8MLof);
}

}  // namespace

#define ERX(E4, E3, E2) E2
#define ERX_TABLE "engine/blocks/ecarrier/ERxAlarms.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE2RxAlarms
#define SLOT_TEAR_DOWN TearDownE2RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void E2RxAlarmsCtor(int count)
{
    BuildE2RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void E2RxAlarmsDtor()
{
    TearDownE2RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

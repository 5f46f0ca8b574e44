// E4RxAlarmsCtor and E4RxAlarmsDtor (ERxAlarms.def, the E4 column): the 140
// Mbit/s alarms with the lists that suppress them: AIS by the loss of signal
// and AU-AIS, LOF also by AIS, RDI by LOF.
#include "engine/blocks/ecarrier/E4Rx.h"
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
CAlarmResult* ll140MAisSupress[kSlots][3] = {};
CAlarmResult* ll140MLofSupress[kSlots][4] = {};
CAlarmResult* ll140MRdiSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    ll140MAisSupress[i][0] = pick(ppAlarmResultLos);
    ll140MAisSupress[i][1] = pick(ppAlarmResultSdhAuAis);
    ll140MLofSupress[i][0] = pick(ppAlarmResultLos);
    ll140MLofSupress[i][1] = pick(ppAlarmResult140MAis);
    ll140MLofSupress[i][2] = pick(ppAlarmResultSdhAuAis);
    ll140MRdiSupress[i][0] = pick(ppAlarmResult140MLof);
}

}  // namespace

#define ERX(E4, E3, E2) E4
#define ERX_TABLE "engine/blocks/ecarrier/ERxAlarms.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildE4RxAlarms
#define SLOT_TEAR_DOWN TearDownE4RxAlarms
#define SLOT_INTERNAL
#include "engine/blocks/ecarrier/ERxRate.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void E4RxAlarmsCtor(int count)
{
    BuildE4RxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void E4RxAlarmsDtor()
{
    TearDownE4RxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

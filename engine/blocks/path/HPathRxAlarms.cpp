// HPathRxAlarmsCtor and HPathRxAlarmsDtor (HPathRxAlarms.def): the path's
// alarms with the lists that suppress them. MS-AIS suppresses AU-LOP, AU-LOP
// AU-AIS, AU-AIS HP-TIM, HP-UNEQ and HP-RDI, and HP-UNEQ HP-PLM, so a
// section defect silences the whole path and an unequipped path shows no
// label mismatch.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarm and the null end, per instance; the HP list serves
// HP-TIM, HP-UNEQ and HP-RDI.
CAlarmResult* llAuLopSupress[kSlots][2] = {};
CAlarmResult* llAuAisSupress[kSlots][2] = {};
CAlarmResult* llSdhHpSupress[kSlots][2] = {};
CAlarmResult* llSdhHpPlmSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llAuLopSupress[i][0] = pick(ppAlarmResultSdhMsAis);
    llAuAisSupress[i][0] = pick(ppAlarmResultSdhAuLop);
    llSdhHpSupress[i][0] = pick(ppAlarmResultSdhAuAis);
    llSdhHpPlmSupress[i][0] = pick(ppAlarmResultSdhHpUneq);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildHPathRxAlarms
#define SLOT_TEAR_DOWN TearDownHPathRxAlarms
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void HPathRxAlarmsCtor(int count)
{
    BuildHPathRxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void HPathRxAlarmsDtor()
{
    TearDownHPathRxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

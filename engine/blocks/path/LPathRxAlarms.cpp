// LPathRxAlarmsCtor and LPathRxAlarmsDtor (LPathRxAlarms.def): the TU and LP
// alarms with the lists that suppress them. AU-AIS suppresses TU-LOM and
// TU-AIS, TU-LOM TU-AIS, TU-AIS TU-LOP, TU-LOP LP-TIM, LP-UNEQ, LP-RDI and
// LP-RFI, and LP-UNEQ LP-PLM, so a high-order defect silences the tributary
// and an unequipped path shows no label mismatch.
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

// The superior alarms and the null end, per instance; the LP list serves
// LP-TIM, LP-UNEQ, LP-RDI and LP-RFI.
CAlarmResult* llTuLomSupress[kSlots][2] = {};
CAlarmResult* llTuAisSupress[kSlots][3] = {};
CAlarmResult* llTuLopSupress[kSlots][2] = {};
CAlarmResult* llSdhLpSupress[kSlots][2] = {};
CAlarmResult* llSdhLpPlmSupress[kSlots][2] = {};

void FillLists(int i, bool clear)
{
    const auto pick = [clear, i](CAlarmResult** alarm) { return clear ? nullptr : alarm[i]; };
    llTuLomSupress[i][0] = pick(ppAlarmResultSdhAuAis);
    llTuAisSupress[i][0] = pick(ppAlarmResultSdhAuAis);
    llTuAisSupress[i][1] = pick(ppAlarmResultSdhTuLom);
    llTuLopSupress[i][0] = pick(ppAlarmResultSdhTuAis);
    llSdhLpSupress[i][0] = pick(ppAlarmResultSdhTuLop);
    llSdhLpPlmSupress[i][0] = pick(ppAlarmResultSdhLpUneq);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildLPathRxAlarms
#define SLOT_TEAR_DOWN TearDownLPathRxAlarms
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void LPathRxAlarmsCtor(int count)
{
    BuildLPathRxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i)
        FillLists(i, false);
}

// The lists are emptied once the alarms are gone.
void LPathRxAlarmsDtor()
{
    TearDownLPathRxAlarms();
    for (int i = 0; i < kSlots; ++i)
        FillLists(i, true);
}

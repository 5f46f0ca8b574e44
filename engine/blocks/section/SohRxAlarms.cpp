// SohRxAlarmsCtor and SohRxAlarmsDtor (SohRxAlarms.def): the section's alarm
// results with the lists that suppress them, so that a lower-layer defect
// does not also show every defect above it (LOS over LOF over OOF over
// RS-TIM, MS-AIS and MS-RDI).
#include <initializer_list>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

// Null-ended, one list per instance; the LOF list also serves the high-power
// and STS-1-45M alarms.
CAlarmResult* llLofSupress[kSlots][6] = {};
CAlarmResult* llOofSupress[kSlots][2] = {};
CAlarmResult* llSdhRsTimSupress[kSlots][2] = {};
CAlarmResult* llSdhMsAisSupress[kSlots][3] = {};
CAlarmResult* llSdhMsRdiSupress[kSlots][2] = {};

// An alarm of a block not built for this instance is left out, so that it
// cannot end the list early.
template <size_t N>
void Fill(CAlarmResult* (&list)[N], std::initializer_list<CAlarmResult*> alarms)
{
    size_t k = 0;
    for (CAlarmResult* a : alarms)
        if (a != nullptr)
            list[k++] = a;
    while (k < N)
        list[k++] = nullptr;
}

}  // namespace

#define SLOT_TABLE "engine/blocks/section/SohRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BuildSohRxAlarms
#define SLOT_TEAR_DOWN TearDownSohRxAlarms
#include "engine/blocks/kit/SlotTable.inc"

// The alarms hold their lists, which are filled once all alarms exist.
void SohRxAlarmsCtor(int count)
{
    BuildSohRxAlarms(count);
    for (int i = 0; i < count && i < kSlots; ++i) {
        // An STM-16 inside OTU-1 loses its frame when the ODU or OPU fails.
        Fill(llLofSupress[i], {ppAlarmResultLos[i], ppAlarmResultOpuPlm[i], ppAlarmResultOduAis[i],
                               ppAlarmResultOduLck[i], ppAlarmResultOduOci[i]});
        Fill(llOofSupress[i], {ppAlarmResultSdhLof[i]});
        Fill(llSdhRsTimSupress[i], {ppAlarmResultSdhOof[i]});
        Fill(llSdhMsAisSupress[i], {ppAlarmResultLos[i], ppAlarmResultSdhOof[i]});
        Fill(llSdhMsRdiSupress[i], {ppAlarmResultSdhOof[i]});
    }
}

// The lists are emptied once the alarms are gone.
void SohRxAlarmsDtor()
{
    TearDownSohRxAlarms();
    for (int i = 0; i < kSlots; ++i) {
        Fill(llLofSupress[i], {});
        Fill(llOofSupress[i], {});
        Fill(llSdhRsTimSupress[i], {});
        Fill(llSdhMsAisSupress[i], {});
        Fill(llSdhMsRdiSupress[i], {});
    }
}

// SohRxAlarmsCtor and SohRxAlarmsDtor (SohRxAlarms.def): the section's alarm
// results with the lists that suppress them, so that a lower-layer defect
// does not also show every defect above it (LOS over LOF over OOF over
// RS-TIM, MS-AIS and MS-RDI).
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/measure/AlarmManager.h"

#include <iterator>

namespace {

// Null-ended, one list per instance; the LOF list also serves the high-power
// and STS-1-45M alarms.
CAlarmResult* llLofSupress[2][6] = {};
CAlarmResult* llOofSupress[2][2] = {};
CAlarmResult* llSdhRsTimSupress[2][2] = {};
CAlarmResult* llSdhMsAisSupress[2][3] = {};
CAlarmResult* llSdhMsRdiSupress[2][2] = {};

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

#define SOHRX_ALARM(Array, SuppressionList) CAlarmResult* Array[2] = {};
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments) Class* Array[2] = {};
#include "engine/blocks/section/SohRxAlarms.def"
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL

void SohRxAlarmsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        // The alarms hold their lists, which are filled once all alarms exist.
#define SOHRX_ALARM(Array, SuppressionList) Array[i] = new CAlarmResult(ppAlarmManager[i], SuppressionList[i]);
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments)
#include "engine/blocks/section/SohRxAlarms.def"
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL
        // An STM-16 inside OTU-1 loses its frame when the ODU or OPU fails.
        Fill(llLofSupress[i], {ppAlarmResultLos[i], ppAlarmResultOpuPlm[i], ppAlarmResultOduAis[i],
                               ppAlarmResultOduLck[i], ppAlarmResultOduOci[i]});
        Fill(llOofSupress[i], {ppAlarmResultSdhLof[i]});
        Fill(llSdhRsTimSupress[i], {ppAlarmResultSdhOof[i]});
        Fill(llSdhMsAisSupress[i], {ppAlarmResultLos[i], ppAlarmResultSdhOof[i]});
        Fill(llSdhMsRdiSupress[i], {ppAlarmResultSdhOof[i]});
#define SOHRX_ALARM(Array, SuppressionList)
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments) \
    Array[i] = new Class(ppAlarmManager[i], Alarm[i], GENRX_UNPAREN Arguments);
#include "engine/blocks/section/SohRxAlarms.def"
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL
    }
}

// The evaluations go before the alarms they write, the alarms in the reverse
// of their order, then the lists.
void SohRxAlarmsDtor()
{
    using Deleter = void (*)();
#define SOHRX_ALARM(Array, SuppressionList) [] { DeleteSlots(Array); },
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments)
    static const Deleter alarms[] = {
#include "engine/blocks/section/SohRxAlarms.def"
    };
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL
#define SOHRX_ALARM(Array, SuppressionList)
#define SOHRX_ALARM_EVAL(Array, Class, Alarm, Arguments) DeleteSlots(Array);
#include "engine/blocks/section/SohRxAlarms.def"
#undef SOHRX_ALARM
#undef SOHRX_ALARM_EVAL
    for (auto d = std::rbegin(alarms); d != std::rend(alarms); ++d)
        (*d)();
    for (int i = 0; i < 2; ++i) {
        Fill(llLofSupress[i], {});
        Fill(llOofSupress[i], {});
        Fill(llSdhRsTimSupress[i], {});
        Fill(llSdhMsAisSupress[i], {});
        Fill(llSdhMsRdiSupress[i], {});
    }
}

// GenRxAlarmsCtor and GenRxAlarmsDtor (GenRxAlarms.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

// Nothing suppresses the receiver's alarms.
CAlarmResult* lLosSupress[] = {nullptr};
CAlarmResult* lExtClockSyncLossSupress[] = {nullptr};

CBoolParameter* const kNoQualifier = nullptr;

}  // namespace

#define GENRX_ALARM(Array, SuperiorList) CAlarmResult* Array[2] = {};
#define GENRX_RANGE(Array, Alarm, Sample, High, Low, Window, Enable, Qualifier, Built) CRangeAlarmEval* Array[2] = {};
#include "engine/blocks/generic/GenRxAlarms.def"
#undef GENRX_ALARM
#undef GENRX_RANGE

void GenRxAlarmsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_ALARM(Array, SuperiorList) Array[i] = new CAlarmResult(ppAlarmManager[i], SuperiorList);
#define GENRX_RANGE(Array, Alarm, Sample, High, Low, Window, Enable, Qualifier, Built) \
    if (Built)                                                                         \
        Array[i] = new CRangeAlarmEval(ppAlarmManager[i], Alarm[i], Sample[i], High, Low, Window, Enable[i], Qualifier);
#include "engine/blocks/generic/GenRxAlarms.def"
#undef GENRX_ALARM
#undef GENRX_RANGE
    }
}

// The evaluations go before the alarms they write; the alarms in the reverse
// of their order, so the loss of signal last.
void GenRxAlarmsDtor()
{
#define GENRX_ALARM(Array, SuperiorList)
#define GENRX_RANGE(Array, Alarm, Sample, High, Low, Window, Enable, Qualifier, Built) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxAlarms.def"
#undef GENRX_ALARM
#undef GENRX_RANGE
    DeleteSlots(ppAlarmResultWanderExtClockSyncLoss);
    DeleteSlots(ppAlarmResultExtClockSyncLoss);
    DeleteSlots(ppAlarmResultLos);
}

#include "engine/measure/AppTimingManager.h"

#include "engine/hw/RegisterMap.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickSource.h"
#include "engine/measure/TickThread.h"
#include "engine/measure/TriggerManager.h"

// ppTriggerManager is declared with the test timing.
#include "engine/measure/AppTriggerManager.h"

void AppTimingManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        if (ppSampleManager[i] == nullptr || ppPortTick[i] == nullptr)
            continue;
        ppTimer[i] = new CSleepTimer3(pUsbArea, ppPortTick[i]);
        ppTimingManager[i] = new CTick(ppTimer[i], ppSampleManager[i], ppTriggerManager[i], ppSequenceManager[i],
                                       ppEvaluationManager[i], ppAlarmManager[i]);
    }
}

void AppTimingManagerDtor()
{
    for (int i = 0; i < 2; ++i) {
        // The tick thread stops its source when it ends.
        delete ppTimingManager[i];
        ppTimingManager[i] = nullptr;
        delete ppTimer[i];
        ppTimer[i] = nullptr;
    }
}

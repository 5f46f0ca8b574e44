#include "engine/measure/AppTimingManager.h"

#include <atomic>
#include <cstdio>

#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/StatusEvent.h"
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

namespace {

const unsigned long kSilentMs = 1000;

// Both instances share the one link: it is reported once.
std::atomic<bool> s_linkLostReported{false};

void LinkLost(int instance)
{
    const bool first = !s_linkLostReported.exchange(true);
    if (first && pErrorLogger != nullptr)
        pErrorLogger->AddError(kModuleLinkLostReason);
    // As if the stop commands had come: no test waits for a module that is gone.
    AppTriggerStopTests(instance);
    // Said last: whoever reads the line finds the loss in the error log.
    if (first)
        std::printf("%s: every test is stopped\n", kModuleLinkLostReason);
}

}  // namespace

bool AppFireTestStart(CStatusEvent* start, int instance, uint64_t* firing)
{
    if (start == nullptr || ModuleLinkLost())
        return false;
    const uint64_t fired = start->FireEvent();
    if (firing != nullptr)
        *firing = fired;
    if (!ModuleLinkLost())
        return true;
    AppTriggerStopTests(instance);
    return false;
}

bool AppLinkLossTaken(int instance)
{
    if (!ModuleLinkLost())
        return false;
    const CTick* tick = instance >= 0 && instance < 2 ? ppTimingManager[instance] : nullptr;
    if (tick == nullptr || !tick->IsRunning())
        return true;
    return tick->LinkLossTaken() && AppTriggerTestsStopped(instance);
}

void AppTimingManagerCtor(int count)
{
    s_linkLostReported.store(false);
    for (int i = 0; i < count && i < 2; ++i) {
        if (ppSampleManager[i] == nullptr || ppPortTick[i] == nullptr)
            continue;
        ppTimer[i] = new CSleepTimer3(pUsbArea, ppPortTick[i]);
        ppTimingManager[i] = new CTick(ppTimer[i], ppSampleManager[i], ppTriggerManager[i], ppSequenceManager[i],
                                       ppEvaluationManager[i], ppAlarmManager[i]);
        ppTimingManager[i]->SetLinkLostHandler([i] { LinkLost(i); });
        ppTimingManager[i]->SetPassTime(&evalTime[i]);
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

bool AppTickSilent(int instance)
{
    if (instance < 0 || instance >= 2 || ppTimer[instance] == nullptr || ppTimingManager[instance] == nullptr)
        return true;
    const CTick* tick = ppTimingManager[instance];
    if (!tick->IsRunning())
        return true;
    // Started, but its thread has not reached the source yet: the first pass is coming.
    if (!ppTimer[instance]->IsStarted())
        return false;
    return ppTimer[instance]->IsSilent(kSilentMs);
}

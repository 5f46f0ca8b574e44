/*
 * Creates and deletes the result objects of up to two instances, held in global slots that are
 * null while an instance is not built. The creating call overwrites the slots without looking, so
 * they must be empty then.
 */
#include "engine/measure/AppResultManager.h"

#include "engine/measure/EventLog.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/ResultsCollector.h"

CResultManager* ppResultManager[2] = {nullptr, nullptr};
CResultsCollector* ppResultCollector[2] = {nullptr, nullptr};
CEventLog* ppEventLog[2] = {nullptr, nullptr};
CEventLog* ppByteCapEventLog[2] = {nullptr, nullptr};
CEventLog* ppOpticalPowerEventLog[2] = {nullptr, nullptr};

void AppResultManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        ppResultManager[i] = new CResultManager();
        ppResultCollector[i] = new CResultsCollector(ppResultManager[i]);
        ppEventLog[i] = new CEventLog();
        ppByteCapEventLog[i] = new CEventLog();
        ppOpticalPowerEventLog[i] = new CEventLog();
    }
}

void AppResultManagerDtor()
{
    for (int i = 0; i < 2; ++i) {
        delete ppOpticalPowerEventLog[i];
        ppOpticalPowerEventLog[i] = nullptr;
        delete ppByteCapEventLog[i];
        ppByteCapEventLog[i] = nullptr;
        delete ppEventLog[i];
        ppEventLog[i] = nullptr;
        // The collector was given the manager's pointer, so it goes first. Deleting a null slot
        // does nothing, which covers an instance never built.
        delete ppResultCollector[i];
        ppResultCollector[i] = nullptr;
        delete ppResultManager[i];
        ppResultManager[i] = nullptr;
    }
}

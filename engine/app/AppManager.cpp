#include "engine/app/AppManager.h"

#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/PortManager.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppSampleManager.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/ResultsExecutable.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/SequenceManager.h"
#include "engine/measure/TickThread.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/TelnetRemoteClient.h"

void AppManagerCtor(int instances)
{
    AppManagerCtor(instances, getUsbServerPort());
}

void AppManagerCtor(int instances, unsigned short usbServerPort)
{
    AppEventManagerCtor(instances);
    AppPortManagerCtor(instances, usbServerPort);
    AppAlarmManagerCtor(instances);
    // The USB area is also where the transactions end their batches.
    AppParamManagerCtor(instances, pUsbArea, pUsbArea);
    AppSampleManagerCtor(instances);
    // From here on through each instance's sample manager, which reads the
    // baselines of the samples a transaction registered in that same batch.
    for (int i = 0; i < instances && i < 2; ++i) {
        if (ppSampleManager[i] != nullptr && ppParameterManager[i] != nullptr) {
            ppSampleManager[i]->EndBatchesOf(ppParameterManager[i]);
            ppParameterManager[i]->SetBatchSender(ppSampleManager[i]);
        }
    }
    AppEvaluationManagerCtor(instances);
    AppResultManagerCtor(instances);
    AppTriggerManagerCtor(instances);
    AppSequenceManagerCtor(instances);
    AppTimingManagerCtor(instances);
    AppRemoteManagerCtor(instances);
    AppExecutableManagerCtor(instances);
}

void AppManagerStopThreads()
{
    if (pRemoteClient != nullptr)
        pRemoteClient->Stop(true);
    for (CStatusEventQueueHead* queue : ppStatusEventQueue) {
        if (queue != nullptr)
            queue->Stop(true);
    }
    for (CTick* tick : ppTimingManager) {
        if (tick != nullptr)
            tick->Stop(true);
    }
}

void AppManagerDtor()
{
    // A thread left running would reach objects already deleted: remote lines
    // write parameters and fire events, a tick pass steps every manager, a
    // status event writes a parameter.
    AppManagerStopThreads();

    AppExecutableManagerDtor();
    AppRemoteManagerDtor();
    AppTimingManagerDtor();
    AppSequenceManagerDtor();
    AppTriggerManagerDtor();
    AppResultManagerDtor();
    AppEvaluationManagerDtor();
    for (CParamManager* manager : ppParameterManager) {
        if (manager != nullptr)
            manager->SetBatchSender(pUsbArea);
    }
    AppSampleManagerDtor();
    AppParamManagerDtor();
    AppAlarmManagerDtor();
    AppPortManagerDtor();
    AppEventManagerDtor();
}

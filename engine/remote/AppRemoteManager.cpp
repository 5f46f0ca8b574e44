#include "engine/remote/AppRemoteManager.h"

#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/SerialArea.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServiceTable.h"
#include "engine/remote/TelnetRemoteClient.h"

COSSemaphore* pQuitSemaphore = nullptr;
COrsaRemoteProcessor* pRemoteProcessor = nullptr;
CTelnetRemoteClient* pRemoteClient = nullptr;

namespace {

const int kCommandSlots = 513;
const int kQuerySlots = 501;
const int kJitterTestMode = 3;

// Only the register areas: the jitter mode's second port has no measurement.
SRemoteServiceBindings AreaBindings(int i)
{
    SRemoteServiceBindings b = {};
    b.usbAreaSerial = ppUsbAreaSerial[i];
    b.usbAreaTx = ppUsbAreaTx[i];
    b.usbAreaRx = ppUsbAreaRx[i];
    return b;
}

// Every test's run parameter of instance i (those built), ended by null.
const CBoolParameter* const* TestsRunning(int i)
{
    static const CBoolParameter* s_running[2][16];
    CBoolParameter* const tests[] = {ppParamMeasure[i],
                                     ppPulseParamMeasure[i],
                                     ppApsParamMeasure[i],
                                     ppRtdParamMeasure[i],
                                     ppRtdCalParamMeasure[i],
                                     ppParamIsdnSuppScanMeasure[i],
                                     ppParamIsdnMultiCallMeasure[i],
                                     ppParamIsdnListCallMeasure[i],
                                     ppByteCapParamMeasure[i],
                                     ppJitterMeasParamMeasure[i],
                                     ppWanderMeasParamMeasure[i],
                                     ppWexaEmulationParamMeasure[i],
                                     ppParamAtmMeasure[i]};
    static_assert(sizeof tests / sizeof tests[0] < sizeof s_running[0] / sizeof s_running[0][0], "room for the null");
    size_t n = 0;
    for (CBoolParameter* test : tests) {
        if (test != nullptr)
            s_running[i][n++] = test;
    }
    s_running[i][n] = nullptr;
    return s_running[i];
}

SRemoteServiceBindings InstanceBindings(int i)
{
    SRemoteServiceBindings b = AreaBindings(i);
    b.parameterManager = ppParameterManager[i];
    b.resultManager = ppResultManager[i];
    b.resultCollector = ppResultCollector[i];
    b.eventLog = ppEventLog[i];
    b.statusTrigStart = ppStatusTrigStart[i];
    b.statusTrigStop = ppStatusTrigStop[i];
    b.apsStatusTrigStart = ppApsStatusTrigStart[i];
    b.apsStatusTrigStop = ppApsStatusTrigStop[i];
    b.rtdStatusTrigStart = ppRtdStatusTrigStart[i];
    b.rtdStatusTrigStop = ppRtdStatusTrigStop[i];
    b.pulseStatusTrigStart = ppPulseStatusTrigStart[i];
    b.pulseStatusTrigStop = ppPulseStatusTrigStop[i];
    b.jitterMeasStatusTrigStart = ppJitterMeasStatusTrigStart[i];
    b.jitterMeasStatusTrigStop = ppJitterMeasStatusTrigStop[i];
    b.statusEventQueue = ppStatusEventQueue[i];
    b.ptrStatusEventQueue = ppPtrStatusEventQueue[i];
    b.isdnStatusEventQueue = ppIsdnStatusEventQueue[i];
    b.triggerMode = ppTriggerMode[i];
    b.runTimeNumber = ppRunTimeNumber[i];
    b.runTimeUnit = ppRunTimeUnit[i];
    b.runTime = ppRunTime[i];
    b.startTime = ppStartTime[i];
    b.testsRunning = TestsRunning(i);
    return b;
}

}  // namespace

void AppRemoteManagerCtor(int count)
{
    pQuitSemaphore = new COSSemaphore(1);
    pRemoteProcessor = new COrsaRemoteProcessor(pErrorLogger, ppParameterManager, ppStatusEventQueue, pQuitSemaphore,
                                                kCommandSlots, kQuerySlots);
    // A tick held still, or no tick thread. On a lost module link the passes go on.
    pRemoteProcessor->SetNoPassComing([](int instance) { return AppTickSilent(instance); });
    SRemoteServiceBindings bindings[2] = {};
    for (int i = 0; i < count && i < 2; ++i)
        bindings[i] = InstanceBindings(i);
    const SRemoteServiceBindings jitterAreas = AreaBindings(1);
    RemoteServiceCtor(pRemoteProcessor, pErrorLogger, count, bindings,
                      g_nTestMode == kJitterTestMode ? &jitterAreas : nullptr);
    pRemoteClient = new CTelnetRemoteClient(pRemoteProcessor);
}

void AppRemoteManagerDtor()
{
    // No line may reach an object while the objects go.
    delete pRemoteClient;
    pRemoteClient = nullptr;
    RemoteServiceDtor();
    delete pRemoteProcessor;
    pRemoteProcessor = nullptr;
    delete pQuitSemaphore;
    pQuitSemaphore = nullptr;
}

#include "engine/remote/RemoteServiceTable.h"

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/RemoteServiceCollector.h"
#include "engine/remote/RemoteServiceDebug.h"
#include "engine/remote/RemoteServiceLogs.h"
#include "engine/remote/RemoteServicePersistence.h"
#include "engine/remote/RemoteServiceStatus.h"

CRemoteCommand* ppRemoteCConfigLoad[2];
CRemoteCommand* ppRemoteCConfigSave[2];
CRemoteCommand* ppRemoteCStart[2];
CRemoteCommand* ppRemoteCStop[2];
CRemoteCommand* ppRemoteCApsStart[2];
CRemoteCommand* ppRemoteCApsStop[2];
CRemoteCommand* ppRemoteCRtdStart[2];
CRemoteCommand* ppRemoteCRtdStop[2];
CRemoteCommand* ppRemoteCPulseStart[2];
CRemoteCommand* ppRemoteCPulseStop[2];
CRemoteCommand* ppRemoteCJitterMeasStart[2];
CRemoteCommand* ppRemoteCJitterMeasStop[2];
CRemoteCommand* ppRemoteCResultLoad[2];
CRemoteCommand* ppRemoteCResultSave[2];
CRemoteCommand* ppRemoteCResultCollectorAdd[2];
CRemoteCommand* ppRemoteCResultCollectorRemove[2];
CRemoteCommand* ppRemoteQResultCollectorClear[2];
CRemoteCommand* ppRemoteCTimed[2];
CRemoteCommand* ppRemoteCRunTime[2];
CRemoteCommand* ppRemoteCStartTime[2];
CRemoteCommand* ppRemoteCDebugSerial[2];
CRemoteCommand* ppRemoteCDebugDirectTx[2];
CRemoteCommand* ppRemoteCDebugDirectRx[2];
CRemoteCommand* ppRemoteCDebugSerialIgnore[2];
CRemoteCommand* ppRemoteCDebugDirectTxIgnore[2];
CRemoteCommand* ppRemoteCDebugDirectRxIgnore[2];
CRemoteCommand* ppRemoteCDebugStart[2];
CRemoteCommand* ppRemoteCDebugAmp[2];

CRemoteQuery* ppRemoteQVer[2];
CRemoteQuery* ppRemoteQSerialNumber[2];
CRemoteQuery* ppRemoteQStatus[2];
CRemoteQuery* ppRemoteQDs1EmulStatus[2];
CRemoteQuery* ppRemoteQPtrStatus[2];
CRemoteQuery* ppRemoteQIsdnStatus[2];
CRemoteQuery* pRemoteQErrorLog;
CRemoteQuery* pRemoteQErrorLogCount;
CRemoteQuery* ppRemoteQResultCollectorQuery[2];
CRemoteQuery* ppRemoteQResultCollectorList[2];
CRemoteQuery* ppRemoteQEvent[2];
CRemoteQuery* ppRemoteQEventCount[2];
CRemoteQuery* ppRemoteQTimed[2];
CRemoteQuery* ppRemoteQDebugSerial[2];
CRemoteQuery* ppRemoteQDebugDirectTx[2];
CRemoteQuery* ppRemoteQDebugDirectRx[2];
CRemoteQuery* ppRemoteQDebugTime[2];
CRemoteQuery* ppRemoteQDebugInfo[2];

namespace {

// Every per-instance array of the table, for the teardown.
CRemoteCommand** const kCommandArrays[] = {
    ppRemoteCConfigLoad,
    ppRemoteCConfigSave,
    ppRemoteCStart,
    ppRemoteCStop,
    ppRemoteCApsStart,
    ppRemoteCApsStop,
    ppRemoteCRtdStart,
    ppRemoteCRtdStop,
    ppRemoteCPulseStart,
    ppRemoteCPulseStop,
    ppRemoteCJitterMeasStart,
    ppRemoteCJitterMeasStop,
    ppRemoteCResultLoad,
    ppRemoteCResultSave,
    ppRemoteCResultCollectorAdd,
    ppRemoteCResultCollectorRemove,
    ppRemoteQResultCollectorClear,
    ppRemoteCTimed,
    ppRemoteCRunTime,
    ppRemoteCStartTime,
    ppRemoteCDebugSerial,
    ppRemoteCDebugDirectTx,
    ppRemoteCDebugDirectRx,
    ppRemoteCDebugSerialIgnore,
    ppRemoteCDebugDirectTxIgnore,
    ppRemoteCDebugDirectRxIgnore,
    ppRemoteCDebugStart,
    ppRemoteCDebugAmp,
};

CRemoteQuery** const kQueryArrays[] = {
    ppRemoteQVer,
    ppRemoteQSerialNumber,
    ppRemoteQStatus,
    ppRemoteQDs1EmulStatus,
    ppRemoteQPtrStatus,
    ppRemoteQIsdnStatus,
    ppRemoteQResultCollectorQuery,
    ppRemoteQResultCollectorList,
    ppRemoteQEvent,
    ppRemoteQEventCount,
    ppRemoteQTimed,
    ppRemoteQDebugSerial,
    ppRemoteQDebugDirectTx,
    ppRemoteQDebugDirectRx,
    ppRemoteQDebugTime,
    ppRemoteQDebugInfo,
};

// The register debug objects ("jitter" rows), also built for instance 1 in the jitter test mode.
void BuildDebugAreas(CRemoteProcessor* p, int i, const SRemoteServiceBindings& b)
{
    if (b.usbAreaSerial) {
        ppRemoteCDebugSerial[i] = new CRemoteDebugCommand(p, i, 22, b.usbAreaSerial);
        ppRemoteCDebugSerialIgnore[i] = new CRemoteDebugIgnoreCommand(p, i, 26, b.usbAreaSerial);
    }
    if (b.usbAreaTx) {
        ppRemoteCDebugDirectTx[i] = new CRemoteDebugCommand(p, i, 24, b.usbAreaTx);
        ppRemoteCDebugDirectTxIgnore[i] = new CRemoteDebugIgnoreCommand(p, i, 28, b.usbAreaTx);
    }
    if (b.usbAreaRx) {
        ppRemoteCDebugDirectRx[i] = new CRemoteDebugCommand(p, i, 25, b.usbAreaRx);
        ppRemoteCDebugDirectRxIgnore[i] = new CRemoteDebugIgnoreCommand(p, i, 29, b.usbAreaRx);
    }
}

void BuildDebugAreaQueries(CRemoteProcessor* p, int i, const SRemoteServiceBindings& b)
{
    if (b.usbAreaSerial)
        ppRemoteQDebugSerial[i] = new CRemoteDebugQuery(p, i, 19, b.usbAreaSerial);
    if (b.usbAreaTx)
        ppRemoteQDebugDirectTx[i] = new CRemoteDebugQuery(p, i, 21, b.usbAreaTx);
    if (b.usbAreaRx)
        ppRemoteQDebugDirectRx[i] = new CRemoteDebugQuery(p, i, 22, b.usbAreaRx);
}

void BuildStatus(CRemoteCommand** array, CRemoteProcessor* p, int i, int number, CStatusEvent* event)
{
    if (event)
        array[i] = new CRemoteStatusCommand(p, i, number, event);
}

void BuildInstance(CRemoteProcessor* p, int i, const SRemoteServiceBindings& b)
{
    CParamManager* pm = b.parameterManager;
    if (pm) {
        ppRemoteCConfigLoad[i] = new CRemotePersistenceConfigLoad(p, i, 0, pm);
        ppRemoteCConfigSave[i] = new CRemotePersistenceConfigSave(p, i, 1, pm);
    }
    BuildStatus(ppRemoteCStart, p, i, 2, b.statusTrigStart);
    BuildStatus(ppRemoteCStop, p, i, 3, b.statusTrigStop);
    BuildStatus(ppRemoteCApsStart, p, i, 5, b.apsStatusTrigStart);
    BuildStatus(ppRemoteCApsStop, p, i, 6, b.apsStatusTrigStop);
    BuildStatus(ppRemoteCRtdStart, p, i, 7, b.rtdStatusTrigStart);
    BuildStatus(ppRemoteCRtdStop, p, i, 8, b.rtdStatusTrigStop);
    BuildStatus(ppRemoteCPulseStart, p, i, 9, b.pulseStatusTrigStart);
    BuildStatus(ppRemoteCPulseStop, p, i, 10, b.pulseStatusTrigStop);
    BuildStatus(ppRemoteCJitterMeasStart, p, i, 11, b.jitterMeasStatusTrigStart);
    BuildStatus(ppRemoteCJitterMeasStop, p, i, 12, b.jitterMeasStatusTrigStop);
    if (b.resultManager && pm) {
        ppRemoteCResultLoad[i] = new CRemotePersistenceResultLoad(p, i, 13, b.resultManager, pm);
        ppRemoteCResultSave[i] = new CRemotePersistenceResultSave(p, i, 14, b.resultManager, pm);
    }
    if (b.resultCollector) {
        ppRemoteCResultCollectorAdd[i] = new CRemoteResultCollectorAdd(p, i, 15, b.resultCollector);
        ppRemoteCResultCollectorRemove[i] = new CRemoteResultCollectorRemove(p, i, 16, b.resultCollector);
        ppRemoteQResultCollectorClear[i] = new CRemoteResultCollectorClear(p, i, 17, b.resultCollector);
    }
    if (b.triggerMode)
        ppRemoteCTimed[i] = new CRemoteEnumCommand(p, i, 18, b.triggerMode);
    if (b.runTimeNumber && b.runTimeUnit)
        ppRemoteCRunTime[i] = new CRemoteTimeCommand(p, i, 19, b.runTimeNumber, b.runTimeUnit);
    if (b.startTime)
        ppRemoteCStartTime[i] = new CRemoteDateTimeCommand(p, i, 20, b.startTime);
    BuildDebugAreas(p, i, b);
    ppRemoteCDebugStart[i] = new CRemoteDebugStart(p, i, 30);
    ppRemoteCDebugAmp[i] = new CRemoteDebugAmp(p, i, 31);

    ppRemoteQVer[i] = new CRemoteVersionQuery(p, i, 0);
    ppRemoteQSerialNumber[i] = new CRemoteSerialNumberQuery(p, i, 1);
    if (b.statusEventQueue) {
        ppRemoteQStatus[i] = new CRemoteStatusQuery(p, i, 3, b.statusEventQueue);
        ppRemoteQDs1EmulStatus[i] = new CRemoteStatusQuery(p, i, 5, b.statusEventQueue);
    }
    if (b.ptrStatusEventQueue)
        ppRemoteQPtrStatus[i] = new CRemoteStatusQuery(p, i, 7, b.ptrStatusEventQueue);
    if (b.isdnStatusEventQueue)
        ppRemoteQIsdnStatus[i] = new CRemoteStatusQuery(p, i, 8, b.isdnStatusEventQueue);
    if (b.resultCollector) {
        ppRemoteQResultCollectorQuery[i] = new CRemoteResultCollectorQuery(p, i, 12, b.resultCollector);
        ppRemoteQResultCollectorList[i] = new CRemoteResultCollectorList(p, i, 13, b.resultCollector);
    }
    if (b.eventLog) {
        ppRemoteQEvent[i] = new CRemoteEventQuery(p, i, 14, b.eventLog);
        ppRemoteQEventCount[i] = new CRemoteEventCount(p, i, 15, b.eventLog);
    }
    if (b.triggerMode && b.runTime && b.startTime)
        ppRemoteQTimed[i] = new CRemoteTrigModeQuery(p, i, 16, b.triggerMode, b.runTime, b.startTime);
    BuildDebugAreaQueries(p, i, b);
    ppRemoteQDebugTime[i] = new CRemoteDebugTimeQuery(p, i, 30);
    if (pm && b.resultManager)
        ppRemoteQDebugInfo[i] = new CRemoteDebugInfo(p, i, 31, pm, b.resultManager);
}

}  // namespace

void RemoteServiceCtor(CRemoteProcessor* processor, CErrorLogger* errorLogger, int instances,
                       const SRemoteServiceBindings* bindings, const SRemoteServiceBindings* jitterAreas)
{
    if (errorLogger) {
        pRemoteQErrorLog = new CRemoteErrorLog(processor, 0, 10, errorLogger);
        pRemoteQErrorLogCount = new CRemoteErrorLogCount(processor, 0, 11, errorLogger);
    }
    for (int i = 0; i < instances && i < 2; ++i)
        BuildInstance(processor, i, bindings[i]);
    // Only an engine of one instance has instance 1's debug objects built this way.
    if (jitterAreas && instances < 2) {
        BuildDebugAreas(processor, 1, *jitterAreas);
        BuildDebugAreaQueries(processor, 1, *jitterAreas);
    }
}

void RemoteServiceDtor()
{
    for (int i = 0; i < 2; ++i) {
        for (CRemoteQuery** array : kQueryArrays) {
            delete array[i];
            array[i] = nullptr;
        }
        for (CRemoteCommand** array : kCommandArrays) {
            delete array[i];
            array[i] = nullptr;
        }
    }
    delete pRemoteQErrorLogCount;
    pRemoteQErrorLogCount = nullptr;
    delete pRemoteQErrorLog;
    pRemoteQErrorLog = nullptr;
}

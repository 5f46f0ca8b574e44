// The engine-wide remote service objects of every instance, under their fixed
// command and query numbers, and the per-instance arrays that hold them.
#pragma once

class CRemoteProcessor;
class CRemoteCommand;
class CRemoteQuery;
class CErrorLogger;
class CParamManager;
class CResultManager;
class CResultsCollector;
class CEventLog;
class CStatusEvent;
class CStatusEventQueue;
class CEnumParameter;
class CUint32Parameter;
class CMemoryArea;

// What the service objects of one instance are bound to. An object whose
// bound object is null is not built: its number stays empty.
struct SRemoteServiceBindings {
    CParamManager* parameterManager;
    CResultManager* resultManager;
    CResultsCollector* resultCollector;
    CEventLog* eventLog;
    CStatusEvent* statusTrigStart;
    CStatusEvent* statusTrigStop;
    CStatusEvent* apsStatusTrigStart;
    CStatusEvent* apsStatusTrigStop;
    CStatusEvent* rtdStatusTrigStart;
    CStatusEvent* rtdStatusTrigStop;
    CStatusEvent* pulseStatusTrigStart;
    CStatusEvent* pulseStatusTrigStop;
    CStatusEvent* jitterMeasStatusTrigStart;
    CStatusEvent* jitterMeasStatusTrigStop;
    CStatusEventQueue* statusEventQueue;     // the instance's main queue
    CStatusEventQueue* ptrStatusEventQueue;  // pointer sequences
    CStatusEventQueue* isdnStatusEventQueue;
    CEnumParameter* triggerMode;
    CUint32Parameter* runTimeNumber;
    CEnumParameter* runTimeUnit;
    CUint32Parameter* runTime;  // seconds
    CUint32Parameter* startTime;
    CMemoryArea* usbAreaSerial;
    CMemoryArea* usbAreaTx;
    CMemoryArea* usbAreaRx;
};

// Builds the error-log queries (instance 0), then the objects of instances 0
// to instances - 1 from bindings[i]; with jitterAreas (the jitter test mode,
// one instance) also the register debug objects of instance 1 bound to its areas.
void RemoteServiceCtor(CRemoteProcessor* processor, CErrorLogger* errorLogger, int instances,
                       const SRemoteServiceBindings* bindings, const SRemoteServiceBindings* jitterAreas);
// Deletes every object built, instances 0 and 1, skipping empty entries.
void RemoteServiceDtor();

extern CRemoteCommand* ppRemoteCConfigLoad[2];
extern CRemoteCommand* ppRemoteCConfigSave[2];
extern CRemoteCommand* ppRemoteCStart[2];
extern CRemoteCommand* ppRemoteCStop[2];
extern CRemoteCommand* ppRemoteCApsStart[2];
extern CRemoteCommand* ppRemoteCApsStop[2];
extern CRemoteCommand* ppRemoteCRtdStart[2];
extern CRemoteCommand* ppRemoteCRtdStop[2];
extern CRemoteCommand* ppRemoteCPulseStart[2];
extern CRemoteCommand* ppRemoteCPulseStop[2];
extern CRemoteCommand* ppRemoteCJitterMeasStart[2];
extern CRemoteCommand* ppRemoteCJitterMeasStop[2];
extern CRemoteCommand* ppRemoteCResultLoad[2];
extern CRemoteCommand* ppRemoteCResultSave[2];
extern CRemoteCommand* ppRemoteCResultCollectorAdd[2];
extern CRemoteCommand* ppRemoteCResultCollectorRemove[2];
extern CRemoteCommand* ppRemoteQResultCollectorClear[2];
extern CRemoteCommand* ppRemoteCTimed[2];
extern CRemoteCommand* ppRemoteCRunTime[2];
extern CRemoteCommand* ppRemoteCStartTime[2];
extern CRemoteCommand* ppRemoteCDebugSerial[2];
extern CRemoteCommand* ppRemoteCDebugDirectTx[2];
extern CRemoteCommand* ppRemoteCDebugDirectRx[2];
extern CRemoteCommand* ppRemoteCDebugSerialIgnore[2];
extern CRemoteCommand* ppRemoteCDebugDirectTxIgnore[2];
extern CRemoteCommand* ppRemoteCDebugDirectRxIgnore[2];
extern CRemoteCommand* ppRemoteCDebugStart[2];
extern CRemoteCommand* ppRemoteCDebugAmp[2];

extern CRemoteQuery* ppRemoteQVer[2];
extern CRemoteQuery* ppRemoteQSerialNumber[2];
extern CRemoteQuery* ppRemoteQStatus[2];
extern CRemoteQuery* ppRemoteQDs1EmulStatus[2];
extern CRemoteQuery* ppRemoteQPtrStatus[2];
extern CRemoteQuery* ppRemoteQIsdnStatus[2];
extern CRemoteQuery* pRemoteQErrorLog;
extern CRemoteQuery* pRemoteQErrorLogCount;
extern CRemoteQuery* ppRemoteQResultCollectorQuery[2];
extern CRemoteQuery* ppRemoteQResultCollectorList[2];
extern CRemoteQuery* ppRemoteQEvent[2];
extern CRemoteQuery* ppRemoteQEventCount[2];
extern CRemoteQuery* ppRemoteQTimed[2];
extern CRemoteQuery* ppRemoteQDebugSerial[2];
extern CRemoteQuery* ppRemoteQDebugDirectTx[2];
extern CRemoteQuery* ppRemoteQDebugDirectRx[2];
extern CRemoteQuery* ppRemoteQDebugTime[2];
extern CRemoteQuery* ppRemoteQDebugInfo[2];

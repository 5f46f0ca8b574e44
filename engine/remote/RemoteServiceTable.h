// The engine-wide remote service objects of every instance, under their fixed
// command and query numbers (grammar/EngineWideNumbers.h), and the
// per-instance arrays that hold them.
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
class CBoolParameter;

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
    // The run parameters of the instance's tests, ended by a null entry: no
    // load while one of them is set.
    const CBoolParameter* const* testsRunning;
};

// Builds the error-log queries (instance 0), then the objects of instances 0
// to instances - 1 from bindings[i]; with jitterAreas (the jitter test mode,
// one instance) also the register debug objects of instance 1 bound to its areas.
void RemoteServiceCtor(CRemoteProcessor* processor, CErrorLogger* errorLogger, int instances,
                       const SRemoteServiceBindings* bindings, const SRemoteServiceBindings* jitterAreas);
// Deletes every object built, instances 0 and 1, skipping empty entries.
void RemoteServiceDtor();

// The per-instance arrays of the rows of RemoteServiceTable.def, and the
// error-log queries of instance 0.
#define REMOTE_SERVICE_C(array, ...) extern CRemoteCommand* array[2];
#define REMOTE_SERVICE_Q(array, ...) extern CRemoteQuery* array[2];
#include "engine/remote/RemoteServiceTable.def"
#undef REMOTE_SERVICE_C
#undef REMOTE_SERVICE_Q
extern CRemoteQuery* pRemoteQErrorLog;
extern CRemoteQuery* pRemoteQErrorLogCount;

// The engine-wide remote-control bindings: the quit semaphore, the one
// language processor, the engine-wide command and query objects of every
// instance (RemoteServiceTable.h) and the telnet line server.
#pragma once

class COSSemaphore;
class COrsaRemoteProcessor;
class CTelnetRemoteClient;

// Count 1; the processor takes it once, so whoever waits on it next blocks
// until the remote command ":QUIT".
extern COSSemaphore* pQuitSemaphore;
// 513 command and 501 query slots per instance; the blocks register their
// remote objects here.
extern COrsaRemoteProcessor* pRemoteProcessor;
// Created stopped; the engine's bring-up starts it on its port.
extern CTelnetRemoteClient* pRemoteClient;

// count: the number of measurement instances (1, or 2 in the dual mode). The
// error logger, the parameter managers, the status-event queues, the register
// areas, the result managers, collectors and event logs and the test timing
// must exist. In the jitter test mode instance 1 also gets the register debug
// objects, bound to the second set of register areas.
void AppRemoteManagerCtor(int count);
// The line server (stopped first), every engine-wide object, the processor,
// then the quit semaphore.
void AppRemoteManagerDtor();

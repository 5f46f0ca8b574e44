// The engine's one error logger and the per-instance parameter managers.
#pragma once

class CBatchSender;
class CErrorLogger;
class CParamManager;
class CUsbArea;

// Shared by the parameter managers of every instance.
extern CErrorLogger* pErrorLogger;
extern CParamManager* ppParameterManager[2];

// Creates pErrorLogger, then one manager per instance below count (at most 2),
// each bound to usbArea and pErrorLogger and sending its transactions' batches
// through batchSender. The engine passes its one USB area (pUsbArea of the
// register map, built before) for both; the core takes them as arguments so
// that it needs no link to the hardware layer.
void AppParamManagerCtor(int count, CUsbArea* usbArea, CBatchSender* batchSender);
// Deletes the error logger, then the managers of both slots where present.
void AppParamManagerDtor();

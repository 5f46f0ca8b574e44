// The engine's one error logger and the per-instance parameter managers.
#pragma once

class CErrorLogger;
class CParamManager;
class CUsbArea;

// Shared by the parameter managers of every instance.
extern CErrorLogger* pErrorLogger;
extern CParamManager* ppParameterManager[2];

// Creates pErrorLogger, then one manager per instance below count (at most 2),
// each bound to usbArea and pErrorLogger. The engine passes its one USB area
// (pUsbArea of the register map, built before); the core takes it as an
// argument so that it needs no link to the hardware layer.
void AppParamManagerCtor(int count, CUsbArea* usbArea);
// Deletes the error logger, then the managers of both slots where present.
void AppParamManagerDtor();

#include "engine/core/AppParamManager.h"

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"

CErrorLogger* pErrorLogger = nullptr;
CParamManager* ppParameterManager[2] = {};

void AppParamManagerCtor(int count, CUsbArea* usbArea)
{
    pErrorLogger = new CErrorLogger();
    for (int i = 0; i < count && i < 2; ++i)
        ppParameterManager[i] = new CParamManager(usbArea, pErrorLogger);
}

void AppParamManagerDtor()
{
    delete pErrorLogger;
    pErrorLogger = nullptr;
    for (int i = 0; i < 2; ++i) {
        delete ppParameterManager[i];
        ppParameterManager[i] = nullptr;
    }
}

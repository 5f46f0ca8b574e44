/*
 * Creates one error logger and hands it, with the caller's USB area and batch sender, to up to two
 * parameter managers.
 */
#include "engine/core/AppParamManager.h"

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"

CErrorLogger* pErrorLogger = nullptr;
CParamManager* ppParameterManager[2] = {};

void AppParamManagerCtor(int count, CUsbArea* usbArea, CBatchSender* batchSender)
{
    // Must precede the loop, since the manager constructor receives this pointer.
    pErrorLogger = new CErrorLogger();
    for (int i = 0; i < count && i < 2; ++i) {
        ppParameterManager[i] = new CParamManager(usbArea, pErrorLogger);
        ppParameterManager[i]->SetBatchSender(batchSender);
    }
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

/*
 * Fills and empties the ppSampleManager slots; an instance without a tick port is skipped, and
 * deleting its null slot later does nothing.
 */
#include "engine/measure/AppSampleManager.h"

#include "engine/hw/RegisterMap.h"
#include "engine/measure/SampleManager.h"

void AppSampleManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        if (ppPortTick[i] != nullptr)
            ppSampleManager[i] = new CSampleManager(pUsbArea, ppPortTick[i]);
    }
}

void AppSampleManagerDtor()
{
    for (CSampleManager*& manager : ppSampleManager) {
        delete manager;
        manager = nullptr;
    }
}

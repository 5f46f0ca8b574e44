#include "engine/blocks/generic/SecondPort.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/hw/ModuleGlobals.h"

bool DrivesSecondPort(int count)
{
    return g_nTestMode == kJitterTestMode && count == 1;
}

bool DrivenSlot(int i, int count)
{
    return i < count || OnlySecondPort(i, count);
}

bool OnlySecondPort(int i, int count)
{
    return i == kSecondPort && DrivesSecondPort(count);
}

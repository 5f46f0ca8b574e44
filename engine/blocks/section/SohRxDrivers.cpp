#include "engine/blocks/section/SohRxDrivers.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SOHRX_DRIVER(Array, Port) CUint8Driver* Array[2] = {};
#include "engine/blocks/section/SohRxDrivers.def"
#undef SOHRX_DRIVER

void SohRxDriversCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_DRIVER(Array, Port) Array[i] = new CUint8Driver(Port[i]);
#include "engine/blocks/section/SohRxDrivers.def"
#undef SOHRX_DRIVER
    }
}

void SohRxDriversDtor()
{
#define SOHRX_DRIVER(Array, Port) DeleteSlots(Array);
#include "engine/blocks/section/SohRxDrivers.def"
#undef SOHRX_DRIVER
}

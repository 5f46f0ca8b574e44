// OtnRxDriversCtor and OtnRxDriversDtor (OtnRxDrivers.def).
#include "engine/blocks/otn/OtnRxDrivers.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterMap.h"

#define OTNRX_DRIVER(Array, Port) CUint8Driver* Array[2] = {};
#include "engine/blocks/otn/OtnRxDrivers.def"
#undef OTNRX_DRIVER

void OtnRxDriversCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_DRIVER(Array, Port) Array[i] = new CUint8Driver(Port[i]);
#include "engine/blocks/otn/OtnRxDrivers.def"
#undef OTNRX_DRIVER
    }
}

void OtnRxDriversDtor()
{
#define OTNRX_DRIVER(Array, Port) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxDrivers.def"
#undef OTNRX_DRIVER
}

#include "engine/blocks/section/SohTxDrivers.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define SOHTX_DRIVER(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/section/SohTxDrivers.def"
#undef SOHTX_DRIVER

void SohTxDriversCtor(int count)
{
    for (int s = 0; s < count && s < 2; ++s) {
#define SOHTX_DRIVER(Array, Class, Arguments) Array[s] = new Class Arguments;
#include "engine/blocks/section/SohTxDrivers.def"
#undef SOHTX_DRIVER
    }
}

void SohTxDriversDtor()
{
#define SOHTX_DRIVER(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/section/SohTxDrivers.def"
#undef SOHTX_DRIVER
}

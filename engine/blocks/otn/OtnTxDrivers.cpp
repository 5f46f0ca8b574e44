// OtnTxDriversCtor and OtnTxDriversDtor: the transmitter's drivers over the
// register map's ports (OtnTxDrivers.def).
#include "engine/blocks/otn/OtnTxDrivers.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxHelpers.h"
#include "engine/hw/RegisterMap.h"

#define OTNTX_DRIVER(Array, Class, Arguments) Class* Array[2] = {};
#define OTNTX_TCM_DRIVER(Array, Class, Arguments) Class* Array[2][kOtnTcmLevels] = {};
#include "engine/blocks/otn/OtnTxDrivers.def"
#undef OTNTX_DRIVER
#undef OTNTX_TCM_DRIVER

void OtnTxDriversCtor(int count)
{
    for (int s = 0; s < count && s < 2; ++s) {
#define OTNTX_DRIVER(Array, Class, Arguments) Array[s] = new Class Arguments;
#define OTNTX_TCM_DRIVER(Array, Class, Arguments) \
    for (int k = 0; k < kOtnTcmLevels; ++k)       \
        Array[s][k] = new Class Arguments;
#include "engine/blocks/otn/OtnTxDrivers.def"
#undef OTNTX_DRIVER
#undef OTNTX_TCM_DRIVER
    }
}

void OtnTxDriversDtor()
{
#define OTNTX_DRIVER(Array, Class, Arguments) DeleteSlots(Array);
#define OTNTX_TCM_DRIVER(Array, Class, Arguments) DeleteLevels(Array);
#include "engine/blocks/otn/OtnTxDrivers.def"
#undef OTNTX_DRIVER
#undef OTNTX_TCM_DRIVER
}

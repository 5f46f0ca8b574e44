// GenRxDriversCtor and GenRxDriversDtor: the receiver's drivers over the
// register map's ports (GenRxDrivers.def).
#include "engine/blocks/generic/GenRxDrivers.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterMap.h"

#define GENRX_DRIVER(Array, Class, Arguments) Class* Array[2] = {};
#define GENRX_SLOT1(Array, Class, Arguments)
#define GENRX_SLOT1_ONLY GENRX_DRIVER
#include "engine/blocks/generic/GenRxDrivers.def"
#undef GENRX_DRIVER
#undef GENRX_SLOT1
#undef GENRX_SLOT1_ONLY

void GenRxDriversCtor(int count)
{
    for (int s = 0; s < count && s < 2; ++s) {
#define GENRX_DRIVER(Array, Class, Arguments) Array[s] = new Class Arguments;
#define GENRX_SLOT1(Array, Class, Arguments)
#define GENRX_SLOT1_ONLY GENRX_SLOT1
#include "engine/blocks/generic/GenRxDrivers.def"
#undef GENRX_DRIVER
#undef GENRX_SLOT1
#undef GENRX_SLOT1_ONLY
    }
    if (g_nTestMode == kJitterTestMode && count == 1) {
        const int s = 1;
#define GENRX_DRIVER(Array, Class, Arguments)
#define GENRX_SLOT1(Array, Class, Arguments) Array[s] = new Class Arguments;
#define GENRX_SLOT1_ONLY GENRX_SLOT1
#include "engine/blocks/generic/GenRxDrivers.def"
#undef GENRX_DRIVER
#undef GENRX_SLOT1
#undef GENRX_SLOT1_ONLY
    }
}

void GenRxDriversDtor()
{
#define GENRX_DRIVER(Array, Class, Arguments) DeleteSlots(Array);
#define GENRX_SLOT1(Array, Class, Arguments)
#define GENRX_SLOT1_ONLY GENRX_DRIVER
#include "engine/blocks/generic/GenRxDrivers.def"
#undef GENRX_DRIVER
#undef GENRX_SLOT1
#undef GENRX_SLOT1_ONLY
}

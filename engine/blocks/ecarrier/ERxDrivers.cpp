// E4RxDriversCtor, E3RxDriversCtor, E2RxDriversCtor and their teardowns
// (ERxDrivers.def).
#include "engine/blocks/ecarrier/ERxDrivers.h"

#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxDrivers.def"
#define ERX_STEP Drivers
#include "engine/blocks/ecarrier/ERxRates.inc"

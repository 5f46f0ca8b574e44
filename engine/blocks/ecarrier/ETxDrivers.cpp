// E4TxDriversCtor, E3TxDriversCtor, E2TxDriversCtor and their teardowns
// (ETxDrivers.def).
#include "engine/blocks/ecarrier/ETxDrivers.h"

#include "engine/blocks/ecarrier/E2Tx.h"
#include "engine/blocks/ecarrier/E3Tx.h"
#include "engine/blocks/ecarrier/E4Tx.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

#define ETX_TABLE "engine/blocks/ecarrier/ETxDrivers.def"
#define ETX_STEP Drivers
#include "engine/blocks/ecarrier/ETxRates.inc"

// The drivers of the 2 Mbit/s receive half, one slot per instance
// (E1RxDrivers.def).
#pragma once

#include "engine/blocks/ecarrier/TSDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

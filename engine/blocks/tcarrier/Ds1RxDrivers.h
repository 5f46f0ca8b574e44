// The drivers of the 1.5 Mbit/s receive half, one slot per instance
// (Ds1RxDrivers.def).
#pragma once

#include "engine/blocks/tcarrier/Ds1TSDriver.h"
#include "engine/blocks/tcarrier/LoopCodeDriver.h"
#include "engine/blocks/tcarrier/LoopDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

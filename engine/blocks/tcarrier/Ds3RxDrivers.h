// The byte drivers of the 45 Mbit/s receive half, one slot per instance
// (Ds3RxDrivers.def).
#pragma once

#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The byte drivers of the 6 Mbit/s receive half, one slot per instance
// (Ds2RxDrivers.def): the DS1 receiver writes both.
#pragma once

#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

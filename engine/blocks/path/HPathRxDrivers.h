// The high-order path receiver's byte drivers, one slot per instance; its
// executables are their only writers.
#pragma once

#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/path/HPathRxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

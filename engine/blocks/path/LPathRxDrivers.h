// The low-order path receiver's byte drivers, one slot per instance; its
// executables, and the low-order transmitter's coupling, write through them.
#pragma once

#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/path/LPathRxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

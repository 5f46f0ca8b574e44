// The high-order path transmitter's drivers, one slot per instance; the
// low-order transmitter reuses the VC-3 overhead and J1 ones, the injection
// block switches the AIS, LOP, B3 and REI ones.
#pragma once

#include "engine/blocks/path/HPathTxDriverClasses.h"
#include "engine/blocks/path/PointerDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/path/HPathTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

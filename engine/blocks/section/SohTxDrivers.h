// The section transmitter's drivers, one slot per instance: its executables
// write the overhead, trace, optics and mode ones; the injection block
// switches the insertion ones.
#pragma once

#include "engine/blocks/section/OpticsDriver.h"
#include "engine/blocks/section/SdhRateExecutables.h"
#include "engine/blocks/section/SohRamDrivers.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/section/SohTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The drivers of the 6 Mbit/s transmit half, one slot per instance
// (Ds2TxDrivers.def): the DS1 transmitter writes the multiplexer bit and
// the DS1 number inside the DS2.
#pragma once

#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The drivers of the 45 Mbit/s transmit half, one slot per instance
// (Ds3TxDrivers.def): the DS2 transmitter writes the multiplexer bit, the
// DS1 transmitter the DS2 number, the injection block the alarm and error
// fields.
#pragma once

#include "engine/blocks/tcarrier/Ds3TxFeacDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

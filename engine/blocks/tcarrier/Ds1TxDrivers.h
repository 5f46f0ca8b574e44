// The drivers of the 1.5 Mbit/s transmit half, one slot per instance
// (Ds1TxDrivers.def): the injection block drives the frame-bit and CRC-6
// error fields and the SF yellow bit.
#pragma once

#include "engine/blocks/tcarrier/Ds1DLDriver.h"
#include "engine/blocks/tcarrier/Ds1IdleDriver.h"
#include "engine/blocks/tcarrier/Ds1TSDriver.h"
#include "engine/blocks/tcarrier/Ds1VfAbcdDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The generic transmitter's drivers, one slot per instance (GenTxDrivers.def):
// the transmit line interface and clock chain that the rate blocks' clock
// and line executables and the engine's bring-up use. In the jitter test
// mode slot 1 of the VCXO and slicer drivers, and slot 0 of the jitter PLL
// driver, act on the second port's hardware.
#pragma once

#include "engine/blocks/generic/DdsDriver.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/SecondPort.h"
#include "engine/blocks/generic/System1ppsDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/generic/GenTxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

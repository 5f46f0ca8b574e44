// The generic transmitter's drivers, one slot per instance (GenTxDrivers.def):
// the transmit line interface and clock chain that the rate blocks' clock
// and line executables and the engine's bring-up use. In the jitter test
// mode slot 1 of the VCXO and slicer drivers, and slot 0 of the jitter PLL
// driver, act on the second port's hardware.
#pragma once

#include "engine/blocks/generic/DdsDriver.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/blocks/generic/System1ppsDriver.h"
#include "engine/blocks/generic/VcxoPllDriver.h"
#include "engine/hw/Driver.h"

#define GENTX_DRIVER(Array, Class, Arguments) extern Class* Array[2];
#define GENTX_JITTER_DRIVER(Array, Slot, Class, Arguments)
#include "engine/blocks/generic/GenTxDrivers.def"
#undef GENTX_DRIVER
#undef GENTX_JITTER_DRIVER
extern CJitterPllDriver* ppJitterPllDriver[2];

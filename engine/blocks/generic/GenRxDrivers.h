// The receiver's drivers, one slot per instance (GenRxDrivers.def): the
// receive line interface of the whole engine. The section, PDH and
// transmitter blocks, and the engine's bring-up, use the same objects. In
// the jitter test mode slot 1 holds drivers over the second physical port.
#pragma once

#include "engine/blocks/generic/AdcCodecDrivers.h"
#include "engine/blocks/generic/ClockDrivers.h"
#include "engine/blocks/generic/GxbDrivers.h"
#include "engine/blocks/generic/TermDriver.h"
#include "engine/hw/Driver.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxDrivers.def"
#include "engine/blocks/kit/SlotDeclarations.inc"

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

#define GENRX_DRIVER(Array, Class, Arguments) extern Class* Array[2];
#define GENRX_SLOT1(Array, Class, Arguments)
#define GENRX_SLOT1_ONLY(Array, Class, Arguments) extern Class* Array[2];
#include "engine/blocks/generic/GenRxDrivers.def"
#undef GENRX_DRIVER
#undef GENRX_SLOT1
#undef GENRX_SLOT1_ONLY

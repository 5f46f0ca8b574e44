// The section receiver's byte drivers, one slot per instance; its
// executables are their only writers.
#pragma once

#include "engine/hw/Driver.h"

#define SOHRX_DRIVER(Array, Port) extern CUint8Driver* Array[2];
#include "engine/blocks/section/SohRxDrivers.def"
#undef SOHRX_DRIVER

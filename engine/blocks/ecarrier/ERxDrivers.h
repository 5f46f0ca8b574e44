// The byte drivers of the 140, 34 and 8 Mbit/s receive halves, one slot per
// instance (ERxDrivers.def): the 8 Mbit/s half writes the 34 Mbit/s
// demultiplexer, the 2 Mbit/s half the 8 Mbit/s one.
#pragma once

#include "engine/hw/Driver.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxDrivers.def"
#include "engine/blocks/ecarrier/ERxDeclarations.inc"

// The drivers of the 140, 34 and 8 Mbit/s transmit halves, one slot per
// instance (ETxDrivers.def): the 2 Mbit/s half writes the 8 Mbit/s
// multiplexer bit, the injection block the alarm and error fields.
#pragma once

#include "engine/hw/Driver.h"

#define ETX_TABLE "engine/blocks/ecarrier/ETxDrivers.def"
#include "engine/blocks/ecarrier/ETxDeclarations.inc"

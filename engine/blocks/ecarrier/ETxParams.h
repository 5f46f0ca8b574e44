// The parameters of the 140, 34 and 8 Mbit/s transmit halves, one slot per
// instance (ETxParams.def). The 2 Mbit/s transmitter and the injection block
// read the framed flags.
#pragma once

#include "engine/core/ParameterClasses.h"

class CJitterAmpParameter;

#define ETX_TABLE "engine/blocks/ecarrier/ETxParams.def"
#define ETX_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/ecarrier/ETxDeclarations.inc"

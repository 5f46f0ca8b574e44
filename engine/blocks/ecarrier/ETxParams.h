// The parameters of the 140, 34 and 8 Mbit/s transmit halves, one slot per
// instance (ETxParams.def). The 2 Mbit/s transmitter and the injection block
// read the framed flags.
#pragma once

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CJitterAmpParameter;
class CUint8Parameter;
class CUint32Parameter;

#define ETX_TABLE "engine/blocks/ecarrier/ETxParams.def"
#define ETX_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/ecarrier/ETxDeclarations.inc"

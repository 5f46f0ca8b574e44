// The generic transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built). The keyed ones are the transmit set-up
// and the external references; the keyless ones are the flags and values the
// autos derive, which the later transmit blocks use as validity parameters.
#pragma once

class CBoolParameter;
class CEnumParameter;

#define GENTX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define GENTX_ENUM(Array, Key, Count, Converter, Default, Valid) extern CEnumParameter* Array[2];
#include "engine/blocks/generic/GenTxParams.def"
#undef GENTX_BOOL
#undef GENTX_ENUM

// The generic receiver's parameters, one slot per instance (slot i for
// instance i, null while not built). The keyed ones are the received signal's
// settings; the keyless booleans are the structure flags that the autos
// derive and that every later block uses as validity parameters.
#pragma once

class CBoolParameter;
class CEnumParameter;

#define GENRX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define GENRX_INVISIBLE(Array, Key, Default) extern CBoolParameter* Array[2];
#define GENRX_ENUM(Array, Key, Count, Converter, Default, Valid) extern CEnumParameter* Array[2];
#include "engine/blocks/generic/GenRxParams.def"
#undef GENRX_BOOL
#undef GENRX_INVISIBLE
#undef GENRX_ENUM

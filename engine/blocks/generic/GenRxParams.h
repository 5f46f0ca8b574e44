// The generic receiver's parameters, one slot per instance (slot i for
// instance i, null while not built). The keyed ones are the received signal's
// settings; the keyless booleans are the structure flags that the autos
// derive and that every later block uses as validity parameters.
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

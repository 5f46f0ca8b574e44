// The generic transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built). The keyed ones are the transmit set-up
// and the external references; the keyless ones are the flags and values the
// autos derive, which the later transmit blocks use as validity parameters.
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/generic/GenTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

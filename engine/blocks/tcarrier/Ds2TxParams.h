// The parameters of the 6 Mbit/s transmit half, one slot per instance
// (Ds2TxParams.def).
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

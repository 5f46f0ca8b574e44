// The round-trip-delay parameters, one slot per instance (RtdRxParams.def).
#pragma once

#include "engine/blocks/rtd/RtdValues.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/rtd/RtdRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

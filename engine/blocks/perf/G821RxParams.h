// The G.821 parameters, one slot per instance (G821RxParams.def).
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/perf/G821RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

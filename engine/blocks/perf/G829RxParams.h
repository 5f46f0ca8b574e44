// The G.829 parameters, one slot per instance (G829RxParams.def).
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/perf/G829RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

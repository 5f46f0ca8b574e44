// The M.2100 parameters, one slot per instance (M2100RxParams.def).
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/perf/M2100RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

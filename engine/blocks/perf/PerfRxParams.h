// The selection's parameters, one slot per instance (PerfRxParams.def): the
// standards' blocks read the type and write their Valid flags, the result
// pages read ppParamRxPerfNone.
#pragma once

#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/perf/PerfRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

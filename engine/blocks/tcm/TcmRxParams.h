// The tandem connection receiver's parameters (TcmRxParams.def): the HP and
// LP enables, per instance and level (TcmLevels.h) the level's enable, TIM
// switch and expected trace fields, and the flags derived from them and
// from the received structure that switch the block's detectors and
// evaluations.
#pragma once

#include <cstdint>

#include "engine/blocks/tcm/TcmLevels.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

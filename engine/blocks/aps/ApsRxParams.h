// The APS parameters, one slot per instance (ApsRxParams.def).
#pragma once

#include "engine/blocks/aps/ApsSensors.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/aps/ApsRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

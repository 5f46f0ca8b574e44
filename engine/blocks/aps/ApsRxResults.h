// The APS results, one slot per instance (ApsRxResults.def).
#pragma once

#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/aps/ApsRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

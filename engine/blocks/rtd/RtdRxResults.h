// The round-trip-delay results, one slot per instance (RtdRxResults.def).
#pragma once

#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/rtd/RtdRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

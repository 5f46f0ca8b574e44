// The G.829 results, one slot per instance (G829RxResults.def).
#pragma once

#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/perf/G829RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The G.821 results, one slot per instance (G821RxResults.def).
#pragma once

#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/perf/G821RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

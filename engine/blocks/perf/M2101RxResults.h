// The M.2101 results, one slot per instance (M2101RxResults.def).
#pragma once

#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/perf/M2101RxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

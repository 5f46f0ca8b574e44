/*
 * Generates G828RxCtor and G828RxDtor from the steps listed in G828RxSteps.def.
 */
#include "engine/blocks/perf/G828Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/G828RxSteps.def"
#define BLOCK_BUILD G828RxCtor
#define BLOCK_TEAR_DOWN G828RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

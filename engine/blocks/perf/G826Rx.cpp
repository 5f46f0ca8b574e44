/*
 * Generates G826RxCtor and G826RxDtor from the steps listed in G826RxSteps.def.
 */
#include "engine/blocks/perf/G826Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/G826RxSteps.def"
#define BLOCK_BUILD G826RxCtor
#define BLOCK_TEAR_DOWN G826RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

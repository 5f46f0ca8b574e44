/*
 * Generates G821RxCtor and G821RxDtor from the steps listed in G821RxSteps.def.
 */
#include "engine/blocks/perf/G821Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/G821RxSteps.def"
#define BLOCK_BUILD G821RxCtor
#define BLOCK_TEAR_DOWN G821RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

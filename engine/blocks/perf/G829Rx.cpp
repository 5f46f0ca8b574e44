/*
 * Turns the G.829 step table into the block's constructor and teardown through BlockSteps.inc.
 */
#include "engine/blocks/perf/G829Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/G829RxSteps.def"
#define BLOCK_BUILD G829RxCtor
#define BLOCK_TEAR_DOWN G829RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

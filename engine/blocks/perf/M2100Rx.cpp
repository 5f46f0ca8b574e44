/*
 * Turns the M.2100 step table into the block's constructor and teardown through BlockSteps.inc.
 */
#include "engine/blocks/perf/M2100Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/M2100RxSteps.def"
#define BLOCK_BUILD M2100RxCtor
#define BLOCK_TEAR_DOWN M2100RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

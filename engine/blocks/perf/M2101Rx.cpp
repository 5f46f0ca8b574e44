/*
 * Expands the M.2101 step list into M2101RxCtor and M2101RxDtor.
 */
#include "engine/blocks/perf/M2101Rx.h"

#define BLOCK_STEPS "engine/blocks/perf/M2101RxSteps.def"
#define BLOCK_BUILD M2101RxCtor
#define BLOCK_TEAR_DOWN M2101RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

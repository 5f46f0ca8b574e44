/*
 * Expands the step list of the analysis choice into PerfRxCtor and PerfRxDtor.
 */
#include "engine/blocks/perf/PerfRx.h"

#define BLOCK_STEPS "engine/blocks/perf/PerfRxSteps.def"
#define BLOCK_BUILD PerfRxCtor
#define BLOCK_TEAR_DOWN PerfRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

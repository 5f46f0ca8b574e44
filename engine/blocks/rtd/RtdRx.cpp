/*
 * Builds and tears down the delay block from one step list.
 */
#include "engine/blocks/rtd/RtdRx.h"

#define BLOCK_STEPS "engine/blocks/rtd/RtdRxSteps.def"
#define BLOCK_BUILD RtdRxCtor
#define BLOCK_TEAR_DOWN RtdRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

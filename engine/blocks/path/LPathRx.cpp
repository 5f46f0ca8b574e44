/*
 * Generates LPathRxCtor and LPathRxDtor from the step list that the header's declarations use.
 */
#include "engine/blocks/path/LPathRx.h"

#define BLOCK_STEPS "engine/blocks/path/LPathRxSteps.def"
#define BLOCK_BUILD LPathRxCtor
#define BLOCK_TEAR_DOWN LPathRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

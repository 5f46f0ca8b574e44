/*
 * Generates the block's build and teardown functions from one shared step list.
 */
#include "engine/blocks/otn/OtnRx.h"

#define BLOCK_STEPS "engine/blocks/otn/OtnRxSteps.def"
#define BLOCK_BUILD OtnRxCtor
#define BLOCK_TEAR_DOWN OtnRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

/*
 * Generates the block's constructor and its tear-down from one list of steps.
 */
#include "engine/blocks/otn/OtnTx.h"

#define BLOCK_STEPS "engine/blocks/otn/OtnTxSteps.def"
#define BLOCK_BUILD OtnTxCtor
#define BLOCK_TEAR_DOWN OtnTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

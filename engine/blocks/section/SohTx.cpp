/*
 * Generates SohTxCtor and SohTxDtor from the steps in SohTxSteps.def.
 */
#include "engine/blocks/section/SohTx.h"

#define BLOCK_STEPS "engine/blocks/section/SohTxSteps.def"
#define BLOCK_BUILD SohTxCtor
#define BLOCK_TEAR_DOWN SohTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

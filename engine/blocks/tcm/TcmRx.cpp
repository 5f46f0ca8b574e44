/*
 * Turns the step list in TcmRxSteps.def into the block's constructor, destructor and steps.
 */
#include "engine/blocks/tcm/TcmRx.h"

#define BLOCK_STEPS "engine/blocks/tcm/TcmRxSteps.def"
#define BLOCK_BUILD TcmRxCtor
#define BLOCK_TEAR_DOWN TcmRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

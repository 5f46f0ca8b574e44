/*
 * Expands the step list into the block's build and tear-down functions.
 */
#include "engine/blocks/tcarrier/Ds1Rx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds1RxSteps.def"
#define BLOCK_BUILD Ds1RxCtor
#define BLOCK_TEAR_DOWN Ds1RxDtor
#include "engine/blocks/kit/BlockSteps.inc"

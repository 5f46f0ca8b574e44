/*
 * Builds and tears down the receiver block by expanding its step list.
 */
#include "engine/blocks/generic/GenRx.h"

#define BLOCK_STEPS "engine/blocks/generic/GenRxSteps.def"
#define BLOCK_BUILD GenRxCtor
#define BLOCK_TEAR_DOWN GenRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

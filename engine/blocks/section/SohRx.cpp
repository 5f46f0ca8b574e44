#include "engine/blocks/section/SohRx.h"

#define BLOCK_STEPS "engine/blocks/section/SohRxSteps.def"
#define BLOCK_BUILD SohRxCtor
#define BLOCK_TEAR_DOWN SohRxDtor
#include "engine/blocks/kit/BlockSteps.inc"

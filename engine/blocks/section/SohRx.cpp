#include "engine/blocks/section/SohRx.h"

#define BLOCK_ASPECTS "engine/blocks/section/SohRxAspects.def"
#define BLOCK_BUILD SohRxCtor
#define BLOCK_TEAR_DOWN SohRxDtor
#include "engine/blocks/kit/BlockAspects.inc"

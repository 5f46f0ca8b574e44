#include "engine/blocks/otn/OtnRx.h"

#define BLOCK_ASPECTS "engine/blocks/otn/OtnRxAspects.def"
#define BLOCK_BUILD OtnRxCtor
#define BLOCK_TEAR_DOWN OtnRxDtor
#include "engine/blocks/kit/BlockAspects.inc"

#include "engine/blocks/generic/GenRx.h"

#define BLOCK_ASPECTS "engine/blocks/generic/GenRxAspects.def"
#define BLOCK_BUILD GenRxCtor
#define BLOCK_TEAR_DOWN GenRxDtor
#include "engine/blocks/kit/BlockAspects.inc"

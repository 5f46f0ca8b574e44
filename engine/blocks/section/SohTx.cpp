#include "engine/blocks/section/SohTx.h"

#define BLOCK_ASPECTS "engine/blocks/section/SohTxAspects.def"
#define BLOCK_BUILD SohTxCtor
#define BLOCK_TEAR_DOWN SohTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

#include "engine/blocks/otn/OtnTx.h"

#define BLOCK_ASPECTS "engine/blocks/otn/OtnTxAspects.def"
#define BLOCK_BUILD OtnTxCtor
#define BLOCK_TEAR_DOWN OtnTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

#include "engine/blocks/generic/GenTx.h"

#define BLOCK_ASPECTS "engine/blocks/generic/GenTxAspects.def"
#define BLOCK_BUILD GenTxCtor
#define BLOCK_TEAR_DOWN GenTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

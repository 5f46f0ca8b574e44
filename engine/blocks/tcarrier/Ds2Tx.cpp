#include "engine/blocks/tcarrier/Ds2Tx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds2TxAspects.def"
#define BLOCK_BUILD Ds2TxCtor
#define BLOCK_TEAR_DOWN Ds2TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

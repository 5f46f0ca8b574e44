#include "engine/blocks/tcarrier/Ds1Tx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds1TxAspects.def"
#define BLOCK_BUILD Ds1TxCtor
#define BLOCK_TEAR_DOWN Ds1TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

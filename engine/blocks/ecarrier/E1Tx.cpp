#include "engine/blocks/ecarrier/E1Tx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E1TxAspects.def"
#define BLOCK_BUILD E1TxCtor
#define BLOCK_TEAR_DOWN E1TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

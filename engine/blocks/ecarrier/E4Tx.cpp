#include "engine/blocks/ecarrier/E4Tx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E4TxAspects.def"
#define BLOCK_BUILD E4TxCtor
#define BLOCK_TEAR_DOWN E4TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

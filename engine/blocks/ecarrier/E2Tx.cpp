#include "engine/blocks/ecarrier/E2Tx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E2TxAspects.def"
#define BLOCK_BUILD E2TxCtor
#define BLOCK_TEAR_DOWN E2TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

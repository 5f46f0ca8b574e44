#include "engine/blocks/ecarrier/E3Tx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E3TxAspects.def"
#define BLOCK_BUILD E3TxCtor
#define BLOCK_TEAR_DOWN E3TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

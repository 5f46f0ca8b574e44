#include "engine/blocks/tcarrier/Ds3Tx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds3TxAspects.def"
#define BLOCK_BUILD Ds3TxCtor
#define BLOCK_TEAR_DOWN Ds3TxDtor
#include "engine/blocks/kit/BlockAspects.inc"

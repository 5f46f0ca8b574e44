#include "engine/blocks/path/HPathTx.h"

#define BLOCK_ASPECTS "engine/blocks/path/HPathTxAspects.def"
#define BLOCK_BUILD HPathTxCtor
#define BLOCK_TEAR_DOWN HPathTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

#include "engine/blocks/path/LPathTx.h"

#define BLOCK_ASPECTS "engine/blocks/path/LPathTxAspects.def"
#define BLOCK_BUILD LPathTxCtor
#define BLOCK_TEAR_DOWN LPathTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

#include "engine/blocks/bert/BertTx.h"

#define BLOCK_ASPECTS "engine/blocks/bert/BertTxAspects.def"
#define BLOCK_BUILD BertTxCtor
#define BLOCK_TEAR_DOWN BertTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

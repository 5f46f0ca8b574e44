#include "engine/blocks/bert/InjTx.h"

#define BLOCK_ASPECTS "engine/blocks/bert/InjTxAspects.def"
#define BLOCK_BUILD InjTxCtor
#define BLOCK_TEAR_DOWN InjTxDtor
#include "engine/blocks/kit/BlockAspects.inc"

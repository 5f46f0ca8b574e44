#include "engine/blocks/bert/BertRx.h"

#define BLOCK_ASPECTS "engine/blocks/bert/BertRxAspects.def"
#define BLOCK_BUILD BertRxCtor
#define BLOCK_TEAR_DOWN BertRxDtor
#include "engine/blocks/kit/BlockAspects.inc"

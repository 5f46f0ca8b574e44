#include "engine/blocks/bert/BertTx.h"

#define BLOCK_STEPS "engine/blocks/bert/BertTxSteps.def"
#define BLOCK_BUILD BertTxCtor
#define BLOCK_TEAR_DOWN BertTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

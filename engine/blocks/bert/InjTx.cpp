#include "engine/blocks/bert/InjTx.h"

#define BLOCK_STEPS "engine/blocks/bert/InjTxSteps.def"
#define BLOCK_BUILD InjTxCtor
#define BLOCK_TEAR_DOWN InjTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

#include "engine/blocks/generic/GenTx.h"

#define BLOCK_STEPS "engine/blocks/generic/GenTxSteps.def"
#define BLOCK_BUILD GenTxCtor
#define BLOCK_TEAR_DOWN GenTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

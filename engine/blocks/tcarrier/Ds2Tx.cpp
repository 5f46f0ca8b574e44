#include "engine/blocks/tcarrier/Ds2Tx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds2TxSteps.def"
#define BLOCK_BUILD Ds2TxCtor
#define BLOCK_TEAR_DOWN Ds2TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

#include "engine/blocks/tcarrier/Ds1Tx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds1TxSteps.def"
#define BLOCK_BUILD Ds1TxCtor
#define BLOCK_TEAR_DOWN Ds1TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

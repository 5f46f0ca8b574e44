#include "engine/blocks/ecarrier/E1Tx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E1TxSteps.def"
#define BLOCK_BUILD E1TxCtor
#define BLOCK_TEAR_DOWN E1TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

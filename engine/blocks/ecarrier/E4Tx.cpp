#include "engine/blocks/ecarrier/E4Tx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E4TxSteps.def"
#define BLOCK_BUILD E4TxCtor
#define BLOCK_TEAR_DOWN E4TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

#include "engine/blocks/ecarrier/E2Tx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E2TxSteps.def"
#define BLOCK_BUILD E2TxCtor
#define BLOCK_TEAR_DOWN E2TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

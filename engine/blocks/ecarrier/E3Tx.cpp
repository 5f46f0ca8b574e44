#include "engine/blocks/ecarrier/E3Tx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E3TxSteps.def"
#define BLOCK_BUILD E3TxCtor
#define BLOCK_TEAR_DOWN E3TxDtor
#include "engine/blocks/kit/BlockSteps.inc"

#include "engine/blocks/path/LPathTx.h"

#define BLOCK_STEPS "engine/blocks/path/LPathTxSteps.def"
#define BLOCK_BUILD LPathTxCtor
#define BLOCK_TEAR_DOWN LPathTxDtor
#include "engine/blocks/kit/BlockSteps.inc"

/*
 * Generates HPathTxCtor and HPathTxDtor from the step list that the header's declarations use.
 */
#include "engine/blocks/path/HPathTx.h"

#define BLOCK_STEPS "engine/blocks/path/HPathTxSteps.def"
#define BLOCK_BUILD HPathTxCtor
#define BLOCK_TEAR_DOWN HPathTxDtor
#include "engine/blocks/kit/BlockSteps.inc"
